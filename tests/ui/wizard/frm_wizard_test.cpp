// The wizard window on the shipped educational system: pages, what each
// enables, the settings it leaves and the header it restores.
#include "ui/wizard/frm_wizard.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/runtime.h"
#include "tests/ui/wizard/wizard_fixture.h"

namespace {

using wizard_test::kSistema;
using WizardWindow = wizard_test::WizardWindow;

TEST_F(WizardWindow, FirstRunFinishesWithTheDefaultsAndTheProposedTitle) {
  // A fresh window opens on page 1 with Back off, keeps a backup equal to the previous header, and
  // starts with answer place 3 and an empty title.
  FrmWizard& w = Open();
  EXPECT_EQ(w.Paso(), 1);
  EXPECT_TRUE(w.CmdNext().Enabled);
  EXPECT_FALSE(w.CmdBack().Enabled);
  EXPECT_EQ(w.CabeceraBackup(), previous_);
  EXPECT_EQ(Coleccion().Cabecera.PosSol, 3);
  EXPECT_EQ(Coleccion().Cabecera.Titulo, "");
  EXPECT_EQ(FromQString(w.CmbSYSEDU().currentText()), kSistema);

  w.CmdNext_Click();
  ASSERT_EQ(w.Paso(), 2);
  EXPECT_EQ(w.AsignaturaElegida(), "Chemistry, Year 10/11");
  EXPECT_TRUE(w.CmdNext().Enabled);
  // Pages 3, 5 and 6 are advanced and off, so Next jumps from 2 to 4 and stays off until a type is
  // chosen.
  w.CmdNext_Click();
  ASSERT_EQ(w.Paso(), 4);  // the advanced pages are off
  EXPECT_FALSE(w.CmdNext().Enabled);
  EXPECT_EQ(ArbolTemas().Item(1).Nombre, "Chemistry, Year 10/11");
  const int row = ChooseFirstType(w);
  EXPECT_TRUE(w.CmdNext().Enabled);
  // Walks up from the chosen row to the nearest topic row, whose name ends the proposed title.
  int topic = row;
  while (ArbolTemas().Item(topic).Clase != kClaseTema) --topic;

  w.CmdNext_Click();
  ASSERT_EQ(w.Paso(), 7);
  // A list exercise proposes "Exercises of", any other type "Problems of".
  const std::string title =
      (ArbolTemas().Item(row).Clase == kClaseEjercicio ? "Exercises of " : "Problems of ") +
      ArbolTemas().Item(topic).Nombre;
  EXPECT_EQ(w.TxTITULO(), title);
  EXPECT_EQ(Coleccion().Cabecera.Titulo, title);
  // The timer copies the commands onto the picture buttons, so on page 7 button 2 reads Finish.
  w.Timer1_Timer();
  EXPECT_EQ(w.Boton(2).Caption(), "Finish");

  // Next on the last page accepts the dialog with one problem and stores the settings, with
  // Showavan as N because the advanced pages stayed off.
  w.CmdNext_Click();
  EXPECT_TRUE(Asistente().DialogoAceptado);
  EXPECT_EQ(Coleccion().Cabecera.NProb, 1);
  const std::pair<const char*, const char*> stored[] = {
      {"Solpos", "3"},        {"Prosuf", ")"},   {"Pagpos", "11"},
      {"Procol", "16777215"}, {"Ordena", "S"},   {"Asignatura", "Chemistry, Year 10/11"},
      {"Showini", "S"},       {"Showavan", "N"}, {"Chkpretit", "S"}};
  for (const auto& [key, value] : stored) EXPECT_EQ(Stored("Wizard", key), value) << key;
  EXPECT_EQ(Stored("SYSEDU", "cmbtext"), "Chemistry_secondary.sed");
}

// Each shipped subject offers types of every one of the ten chemistry
// modules, each under a topic of the subject's own.
TEST_F(WizardWindow, BothShippedSubjectsOfferTypesOfAllTenModules) {
  const std::set<std::string> all = {
      "ANEU_QUIM_CEP", "ANEU_QUIM_DIS", "ANEU_QUIM_EAB", "ANEU_QUIM_EAT", "ANEU_QUIM_EGA",
      "ANEU_QUIM_ETQ", "ANEU_QUIM_FIN", "ANEU_QUIM_FOR", "ANEU_QUIM_RDX", "ANEU_QUIM_TER"};
  for (const char* subject : {"Chemistry, Year 10/11", "Chemistry, upper secondary"}) {
    FrmWizard& w = Open();
    w.CmdNext_Click();
    // Subject buttons 1 and 2 are matched by tooltip, so their order is not assumed.
    for (int i = 1; i <= 2; ++i)
      if (w.ImageASIG(i).toolTip() == ToQString(subject)) w.ImageASIG_Click(i);
    ASSERT_EQ(w.AsignaturaElegida(), subject);
    w.CmdNext_Click();
    ASSERT_EQ(w.Paso(), 4);
    std::set<std::string> modules, topics;
    std::string topic;
    // Rows start after the root; topic rows set the current topic, and each other row adds its
    // module, with trailing blanks trimmed, and a module-topic pair.
    for (int r = 2; r <= ArbolTemas().NumItemsArbol; ++r) {
      const ItemArbol& row = ArbolTemas().Item(r);
      if (row.Clase == kClaseTema) {
        topic = row.Nombre;
        continue;
      }
      const std::string module = rt::RTrim(row.Modulo);
      modules.insert(module);
      // A type row before any topic row would leave the topic empty.
      EXPECT_NE(topic, "") << subject << ": " << row.Nombre;
      topics.insert(module + " in " + topic);
    }
    EXPECT_EQ(modules, all) << subject;
    // There are at least as many module-topic pairs as modules.
    EXPECT_GE(topics.size(), all.size()) << subject;
    EXPECT_TRUE(messages_->shown.empty()) << subject;
  }
}

TEST_F(WizardWindow, NextAndBackWalkTheEnabledPages) {
  struct Caso {
    bool avanzadas;
    std::vector<int> adelante, atras;
  };
  // Without advanced pages Next walks 1, 2, 4, 7; with them it walks all seven, and Back walks
  // each list in reverse.
  const Caso casos[] = {{false, {1, 2, 4, 7}, {7, 4, 2, 1}},
                        {true, {1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1}}};
  for (const Caso& caso : casos) {
    // Clearing the tree makes each case build its own instead of reusing the last one.
    ArbolTemas() = EstadoArbol{};
    FrmWizard& w = Open();
    w.Check2().setChecked(caso.avanzadas);
    std::vector<int> visto = {w.Paso()};
    while (w.Paso() < 7) {
      // Page 4 needs a chosen type before Next will leave it.
      if (w.Paso() == 4) ChooseFirstType(w);
      w.CmdNext_Click();
      visto.push_back(w.Paso());
      // At every step only the current page's frame is visible.
      for (int p = 1; p <= 7; ++p) EXPECT_EQ(w.Frame1(p).isVisibleTo(&w), p == w.Paso());
    }
    EXPECT_EQ(visto, caso.adelante);
    visto = {w.Paso()};
    while (w.CmdBack().Enabled) {
      w.CmdBack_Click();
      visto.push_back(w.Paso());
      EXPECT_TRUE(w.CmdNext().Enabled);
      EXPECT_EQ(w.CmdNext().Caption, "Next >");
    }
    EXPECT_EQ(visto, caso.atras);
    // Label1(30) is shown only when the advanced pages are on.
    EXPECT_EQ(!w.Label1(30).isHidden(), caso.avanzadas);
  }
}

TEST_F(WizardWindow, WithoutTheWelcomePageItStartsOnTheSubjectsAndBackIsOff) {
  // With the welcome page off the wizard opens on page 2, Back is off and clicking it does
  // nothing.
  Put("Wizard", "Showini", "N");
  FrmWizard& w = Open();
  EXPECT_EQ(w.Paso(), 2);
  EXPECT_FALSE(w.PaginaActiva(1));
  EXPECT_FALSE(w.Check3().isChecked());
  EXPECT_FALSE(w.CmdBack().Enabled);
  w.CmdBack_Click();
  EXPECT_EQ(w.Paso(), 2);
  // LabelVI_Click ticks Check3, turning page 1 back on, so Back can reach it.
  w.LabelVI_Click();
  EXPECT_TRUE(w.Check3().isChecked());
  EXPECT_TRUE(w.CmdBack().Enabled);
  w.CmdBack_Click();
  EXPECT_EQ(w.Paso(), 1);
  EXPECT_FALSE(w.CmdBack().Enabled);
}

TEST_F(WizardWindow, KindsNeedOneTickAndTheTotalMustBeOneTo500) {
  FrmWizard& w = Open();
  // LabelOA_Click turns the advanced pages on, so two Next clicks reach page 3.
  w.LabelOA_Click();
  w.CmdNext_Click();
  w.CmdNext_Click();
  ASSERT_EQ(w.Paso(), 3);
  // Only three kind boxes are shown; unticking all of them turns Next off, and a Next click then
  // stays on page 3.
  EXPECT_TRUE(w.ChkTIP(4).isHidden());
  for (int k = 1; k <= 3; ++k) w.ChkTIP(k).setChecked(false);
  EXPECT_FALSE(w.CmdNext().Enabled);
  w.CmdNext_Click();
  EXPECT_EQ(w.Paso(), 3);
  // With only kind 3 ticked, the tree holds only topic and problem rows, and the total starts at
  // 0.
  w.ChkTIP(3).setChecked(true);
  EXPECT_TRUE(w.CmdNext().Enabled);
  w.CmdNext_Click();
  ASSERT_EQ(w.Paso(), 4);
  for (int r = 2; r <= ArbolTemas().NumItemsArbol; ++r)
    EXPECT_TRUE(ArbolTemas().Item(r).Clase == kClaseTema ||
                ArbolTemas().Item(r).Clase == kClaseProblema);
  EXPECT_EQ(w.TxTOT(), "0");
  EXPECT_FALSE(w.CmdNext().Enabled);

  // A total of 501 keeps the wizard on page 4 with one exclamation message; 500 is let through to
  // page 5.
  ChooseFirstType(w, 501);
  EXPECT_EQ(w.TxTOT(), "501");
  w.CmdNext_Click();
  EXPECT_EQ(w.Paso(), 4);
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text, GetL_WIZ("More500Problems"));
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
  ChooseFirstType(w, 500);
  w.CmdNext_Click();
  EXPECT_EQ(w.Paso(), 5);
}

TEST_F(WizardWindow, TheTreeIsRebuiltOnlyWhenTheSubjectOrTheKindsChange) {
  FrmWizard& w = Open();
  w.LabelOA_Click();
  for (int i = 0; i < 3; ++i) w.CmdNext_Click();
  ASSERT_EQ(w.Paso(), 4);
  // The key is a blank, one digit per kind box with 1 for ticked, then the subject; going back and
  // forward with the same key keeps the choice and NProb.
  EXPECT_EQ(w.ClaveArbol(), " 111Chemistry, Year 10/11");
  const int row = ChooseFirstType(w);
  w.CmdBack_Click();
  w.CmdNext_Click();
  EXPECT_TRUE(ArbolTemas().Item(row).Seleccionado);
  EXPECT_EQ(Coleccion().Cabecera.NProb, 1);

  w.CmdBack_Click();
  // Unticking kind 1 changes the key to 110, so the tree is rebuilt with nothing chosen and Next
  // off.
  w.ChkTIP(1).setChecked(false);
  w.CmdNext_Click();
  EXPECT_EQ(w.ClaveArbol(), " 110Chemistry, Year 10/11");
  for (int r = 1; r <= ArbolTemas().NumItemsArbol; ++r)
    EXPECT_FALSE(ArbolTemas().Item(r).Seleccionado);
  EXPECT_FALSE(w.CmdNext().Enabled);
}

TEST_F(WizardWindow, CancelTheCloseBoxAndEscRestoreTheHeaderAndItsSettings) {
  enum Way { kButton, kCloseBox, kEsc };
  for (Way way : {kButton, kCloseBox, kEsc}) {
    // Solpos is stored as 1 before opening, yet each way of closing must leave it as 2 and Prosuf
    // as -.
    Put("Wizard", "Solpos", "1");
    Coleccion().Cabecera = previous_;
    FrmWizard& w = Open();
    w.show();
    w.CmdNext_Click();
    // The pages edit the live header as they go.
    Coleccion().Cabecera.PosSol = 0;
    Coleccion().Cabecera.ProSuf = ".";
    w.TxTITULO_Change("Edited");
    switch (way) {
      case kButton:
        w.Label3_Click(0);
        break;
      case kCloseBox:
        w.close();
        break;
      case kEsc: {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &esc);
        break;
      }
    }
    EXPECT_FALSE(w.isVisible()) << way;
    EXPECT_FALSE(Asistente().DialogoAceptado) << way;
    EXPECT_EQ(Coleccion().Cabecera, previous_) << way;
    EXPECT_EQ(Stored("Wizard", "Solpos"), "2") << way;
    EXPECT_EQ(Stored("Wizard", "Prosuf"), "-") << way;
    EXPECT_EQ(Stored("SYSEDU", "cmbtext"), "Chemistry_secondary.sed") << way;
    // Dropping the window makes the next Open build a new one.
    window_.reset();
  }
}

TEST_F(WizardWindow, EveryFrameCarriesTheTitleOfItsBox) {
  FrmWizard& w = Open();
  struct Marco {
    int page, y;
    const char* key;
  };
  // Each frame is found by its box's y position on its page, so pages 4, 5 and 6 can each hold two
  // frames.
  const Marco marcos[] = {{1, 50, "Wizard"},          {2, 12, "SelectingSubject"},
                          {3, 70, "TypesDoc"},        {4, 8, "TopicsTypesAmountProb"},
                          {4, 242, "TypesDoc"},       {5, 30, "ProblemNumbering"},
                          {5, 197, "PageNumbering"},  {6, 40, "AnswerPOSITION"},
                          {6, 254, "ProblemSorting"}, {7, 44, "EduCenterTitlesXtext"}};
  for (const Marco& m : marcos) {
    // A frame missing at that y leaves this text, so the failure shows a readable value.
    std::string title = "<no frame>";
    for (const PaginaAsistente::Marco& f : w.Frame1(m.page).Marcos())
      if (f.caja.y() == m.y) title = f.titulo;
    EXPECT_EQ(title, GetL_WIZ(m.key)) << m.page << " " << m.key;
  }
}

TEST_F(WizardWindow, PictureButtonsFollowTheCommandsAndLookPressed) {
  FrmWizard& w = Open();
  // On page 1 the timer mirrors Back off and Next on onto buttons 1 and 2; mouse down on a button
  // shows it pressed and mouse up releases it.
  w.Timer1_Timer();
  EXPECT_FALSE(w.Boton(1).isEnabled());
  EXPECT_TRUE(w.Boton(2).isEnabled());
  EXPECT_EQ(w.Boton(0).Caption(), "&Cancel");
  EXPECT_EQ(w.Boton(1).Caption(), "< Back");
  w.Label3_MouseDown(2);
  EXPECT_TRUE(w.Boton(2).Pulsado());
  w.Label3_MouseUp(2);
  EXPECT_FALSE(w.Boton(2).Pulsado());
  w.CmdNext_Click();
  w.CmdNext_Click();
  w.Timer1_Timer();
  EXPECT_TRUE(w.Boton(1).isEnabled());
  EXPECT_FALSE(w.Boton(2).isEnabled());  // no problem chosen yet
  EXPECT_TRUE(w.Boton(0).isEnabled());
  // Clicking picture button 2 while its command is off leaves the wizard on page 4.
  w.Label3_Click(2);
  EXPECT_EQ(w.Paso(), 4);
}

TEST_F(WizardWindow, AnEmptyCatalogueKeepsNextOffAndSaysWhy) {
  // With no registered modules there are no subjects: Next is off, Label1(18) says why, and Return
  // does not move on.
  OlvidarModulosRegistrados();
  FrmWizard& w = Open();
  w.CmdNext_Click();
  ASSERT_EQ(w.Paso(), 2);
  EXPECT_EQ(Asistente().NumAsignaturas, 0);
  EXPECT_FALSE(w.CmdNext().Enabled);
  EXPECT_EQ(FromQString(w.Label1(18).text()), GetL_WIZ("NoProblemTypesFound"));
  int key = Qt::Key_Return;
  w.Form_KeyDown(key, 0);
  EXPECT_EQ(w.Paso(), 2);
}

TEST_F(WizardWindow, ASystemWithoutSubjectsSaysSoAndKeepsNextOff) {
  // Writing Empty.sed and listing again gives three entries; choosing entry 1 loads it and stores
  // its name at once.
  program_.Write("Empty.sed", "<NOMSYS>An empty system</NOMSYS>");
  ListarSistemasEducativos();
  FrmWizard& w = Open();
  w.CmdNext_Click();
  ASSERT_EQ(w.CmbSYSEDU().count(), 3);
  w.CmbSYSEDU().setCurrentIndex(1);
  EXPECT_EQ(SistemaEducativo().SYSEDU_Archivo, "Empty.sed");
  EXPECT_EQ(Stored("SYSEDU", "cmbtext"), "Empty.sed");
  EXPECT_FALSE(w.CmdNext().Enabled);
  EXPECT_EQ(FromQString(w.Label1(18).text()), GetL_WIZ("NoSubjectsInSystem"));
  // Entry 0 clears the system file and falls back to the subject Chemistry, so Next is on and
  // Enter reaches page 4.
  w.CmbSYSEDU().setCurrentIndex(0);
  EXPECT_EQ(SistemaEducativo().SYSEDU_Archivo, "");
  EXPECT_TRUE(w.CmdNext().Enabled);
  EXPECT_EQ(w.AsignaturaElegida(), "Chemistry");
  int key = Qt::Key_Enter;
  w.Form_KeyDown(key, 0);
  EXPECT_EQ(w.Paso(), 4);
}

TEST_F(WizardWindow, RememberedLinesComeBackAndFinishKeepsOnlyTheTickedOnes) {
  Put("Wizard", "Posti1", "  Year 11  ");
  Put("Wizard", "Chkposti2", "N");
  Put("Wizard", "Posti2", "Old line");
  FrmWizard& w = Open();
  // The remembered line keeps its blanks while the header gets it trimmed; a line stored as not
  // remembered leaves its header field empty.
  EXPECT_EQ(w.LineaPOSTI1().Texto, "  Year 11  ");
  EXPECT_EQ(Coleccion().Cabecera.PosTi1, "Year 11");
  EXPECT_FALSE(w.LineaPOSTI2().Recordar);
  EXPECT_EQ(Coleccion().Cabecera.PosTi2, "");
  EXPECT_EQ(Coleccion().Cabecera.PreTit, "");  // the previous collection's centre line is not kept

  w.CmdNext_Click();
  w.CmdNext_Click();
  ChooseFirstType(w);
  w.CmdNext_Click();
  ASSERT_EQ(w.Paso(), 7);
  w.TxtPRETIT_Change(" Hill School ");
  w.LineaPOSTI1().Recordar = false;
  w.TxtPOSTI1_Change("Only today");
  w.CmdNext_Click();
  ASSERT_TRUE(Asistente().DialogoAceptado);
  EXPECT_EQ(Coleccion().Cabecera.PreTit, "Hill School");
  EXPECT_EQ(Coleccion().Cabecera.PosTi1, "Only today");
  const std::pair<const char*, const char*> stored[] = {
      {"Chkpretit", "S"},        {"Pretit", " Hill School "}, {"Chkposti1", "N"},
      {"Posti1", "  Year 11  "}, {"Chkposti2", "N"},          {"Posti2", "Old line"}};
  for (const auto& [key, value] : stored) EXPECT_EQ(Stored("Wizard", key), value) << key;
}

// A module that describes one type for each of `n` subjects.
void RegisterSubjects(int n) {
  // The fake module answers with its name and a colon, followed by one catalogue record per
  // subject, each field padded to its width by CampoTexto.
  RegistrarDespachador("ANEU_QUIM_EAB", [n](const std::string&, std::string&, std::string&, bool) {
    std::string answer = "ANEU_QUIM_EAB:";
    for (int k = 1; k <= n; ++k) {
      CamposRegistro c;
      c.NumTema = "820";
      c.NumSubtema = "010";
      c.Asignatura =
          CampoTexto("Subject " + std::string(k < 10 ? "0" : "") + std::to_string(k), 65);
      c.Tema = CampoTexto("Acids", 80);
      c.Titulo = CampoTexto("Strong acids", 80);
      c.Clase = "3";
      c.NumTipo = "001";
      c.MaxApartados = "000";
      c.Descripcion = CampoTexto("", 160);
      answer += RegistroCatalogo(c);
    }
    return answer;
  });
}

TEST_F(WizardWindow, TheSubjectGridScrollsByRowsWithKeysAndWheel) {
  // Clearing the system name and the registered modules leaves the fake module as the only source
  // of subjects.
  SistemaEducativo().SYSEDU_Nombre.clear();
  OlvidarModulosRegistrados();
  RegisterSubjects(33);
  Put("Wizard", "Showini", "N");
  FrmWizard& w = Open();
  ASSERT_EQ(w.Paso(), 2);
  EXPECT_EQ(w.CmbSYSEDU().currentIndex(), 0);
  ASSERT_EQ(Asistente().NumAsignaturas, 33);
  // 33 subjects in rows of three make 11 rows; five fit in view, so the scroll range ends at -6,
  // and scroll values are negative.
  EXPECT_EQ(w.MaximoVScroll3(), -6);
  EXPECT_EQ(w.ImageASIG(1).x(), 20);
  EXPECT_EQ(w.ImageASIG(2).x(), 216);
  EXPECT_EQ(w.AsignaturaElegida(), "Subject 01");

  struct Paso {
    int key;
    int subject, scroll;
  };
  // End jumps to 33 at -6, where Right and Down stay put; Home goes back to 1, Left and Up stay at
  // the first, and PageDown moves one row, to 4.
  const Paso steps[] = {{Qt::Key_End, 33, -6}, {Qt::Key_Right, 33, -6}, {Qt::Key_Down, 33, -6},
                        {Qt::Key_Home, 1, 0},  {Qt::Key_Right, 2, 0},   {Qt::Key_Left, 1, 0},
                        {Qt::Key_Left, 1, 0},  {Qt::Key_Up, 1, 0},      {Qt::Key_PageDown, 4, 0}};
  for (const Paso& s : steps) {
    int key = s.key;
    w.Form_KeyDown(key, 0);
    // Each key is consumed, and the grid moves 68 px per scroll step.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(w.LstAsigIndex() + 1, s.subject) << s.key;
    EXPECT_EQ(w.ValorVScroll3(), s.scroll) << s.key;
    EXPECT_EQ(w.PicAsig().y(), 68 * s.scroll);
  }
  // Subject 16 opens row six, so choosing it scrolls one row, to -1.
  w.ImageASIG_Click(16);  // just below the five rows in view
  EXPECT_EQ(w.ValorVScroll3(), -1);
  // Wheel up stops at 0; wheel down moves one row.
  w.MouseWheel(0, 120, 0, 0);
  EXPECT_EQ(w.ValorVScroll3(), 0);
  w.MouseWheel(0, 120, 0, 0);
  EXPECT_EQ(w.ValorVScroll3(), 0);
  w.MouseWheel(0, -120, 0, 0);
  EXPECT_EQ(w.ValorVScroll3(), -1);

  // A double-click chooses subject 5 and goes on to page 4, with the tree's root named after it.
  w.ImageASIG_DblClick(5);
  EXPECT_EQ(w.Paso(), 4);
  EXPECT_EQ(ArbolTemas().Item(1).Nombre, "Subject 05");
}

TEST_F(WizardWindow, FifteenSubjectsFitWithoutTheScrollBar) {
  SistemaEducativo().SYSEDU_Nombre.clear();
  OlvidarModulosRegistrados();
  // 15 subjects fill five rows with no bar and the grid 25 px from the left; 16 need a sixth row,
  // the bar and a left of 20; for 16 the last y is 68 * 5 + 15 = 355.
  for (const auto& [n, bar, left, maximum] : {std::tuple{15, false, 25, 0}, {16, true, 20, -1}}) {
    RegisterSubjects(n);
    FrmWizard& w = Open();
    EXPECT_EQ(!w.VScroll3().isHidden(), bar) << n;
    EXPECT_EQ(w.ImageASIG(1).x(), left) << n;
    EXPECT_EQ(w.MaximoVScroll3(), maximum) << n;
    EXPECT_EQ(w.ImageASIG(n).y(), 68 * ((n - 1) / 3) + 15) << n;
    w.MouseWheel(0, -120, 0, 0);
  }
}

}  // namespace
