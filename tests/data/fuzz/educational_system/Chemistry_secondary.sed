<NOMSYS>Secondary and upper-secondary chemistry</NOMSYS>

Each subject names its subject text file in the lang folder (MODG), its
picture in the program folder (IMG) and its areas (MODB; <QUI> = chemistry).

<ASIG>
<NOM>Chemistry, Year 10/11</NOM>
<MODG>ENG_SUBJ_CHEM_Y10-11.lmo</MODG>
<IMG>subj_chem_y10-11.jpg</IMG>
<MODB><QUI></MODB>
</ASIG>

<ASIG>
<NOM>Chemistry, upper secondary</NOM>
<MODG>ENG_SUBJ_CHEM_UPPER.lmo</MODG>
<IMG>subj_chem_upper.jpg</IMG>
<MODB><QUI></MODB>
</ASIG>
