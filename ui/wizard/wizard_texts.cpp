/*
 * Fills the wizard's captions from the "WIZ" language table. IdiomaWIZ holds one table for the
 * life of the program. SetLanguage loads the table if needed and copies its entries into a
 * TextosAsistente, taking the shared captions from Comunes(). LeerTitulosMarcos reads the titles
 * of the frames and pages.
 */
#include "ui/wizard/wizard_texts.h"

#include "core/texts/common_texts.h"

TablaIdioma& IdiomaWIZ() {
  // This function-local static is built on the first call and shared by every caller afterwards.
  static TablaIdioma tabla("WIZ");
  return tabla;
}

std::string GetL_WIZ(std::string_view clave, bool quitarAmpersand) {
  return IdiomaWIZ().GetL_win(clave, quitarAmpersand);
}

void SetLanguage(TextosAsistente& t) {
  TablaIdioma& tabla = IdiomaWIZ();
  if (!tabla.IdiomaCargado()) tabla.LoadIdioma("WIZ");
  // If loading fails, t is left untouched and keeps whatever texts it already held.
  if (!tabla.IdiomaCargado()) return;
  const TextosComunes& c = Comunes();
  const auto L = [](std::string_view clave) { return GetL_WIZ(clave); };
  t.Problem = L("Problem");
  t.Answer = c.TxtAnswer;
  t.WizardCaption = L("WizardCaption");
  t.ShowAdvancesOptions = L("ShowAdvancesOptions");
  t.ShowWelcomePanel = L("ShowWelcomePanel");
  t.Cancel = c.TxtBut_Cancel;
  // Back and Next get their arrows here rather than from the table's text.
  t.Back = "< " + L("But_Prev");
  t.Next = L("But_Next") + " >";
  t.ThisWizardHelps = L("ThisWizardHelps");
  t.ClickNextOrCancel = L("ClickNextOrCancel");
  t.QuillyGreeting = L("QuillyGreeting");
  t.NoSubjectSelec = L("NoSubjectSelec");
  t.SysEduCaption = c.TxtSetup_SysEdu;
  // Slot 0 of Tipos and Leyenda is never filled, and Dificultad's slot 0 is empty, so all three
  // are indexed from 1 by document kind or difficulty.
  t.Tipos[1] = L("Questions");
  t.Tipos[2] = L("Exercises");
  t.Tipos[3] = L("Problems");
  t.WarningChangeDocType = L("WARNING_IF_CHANGE_DOC_TYPE");
  t.Amount = L("Amount");
  t.Leyenda[3] = L("Problems");
  t.Leyenda[2] = L("Exercises");
  t.Leyenda[1] = L("Questions");
  t.ProgreDiff = L("ProgreDiff");
  t.Dificultad = {"", L("LowDiff"), L("MedDiff"), L("HighDiff")};
  t.Prefix = L("Prefix");
  t.StartAt = L("StartNUMBERat");
  t.Suffix = L("Suffix");
  t.ProblemColorHighlight = L("ProblemColorHighlight");
  t.ShowPageNUM = L("ShowPageNUM");
  // The number start and the page start share the key StartNUMBERat.
  t.PageStartAt = L("StartNUMBERat");
  t.PagePOS = L("PagePOS");
  t.PageALIG = L("PageALIG");
  t.AnswersNo = L("ANSWERS_NO");
  t.AnswersAfter = L("ANSWERS_AFTER");
  t.AnswersEnd = L("ANSWERS_END");
  t.AnswersPage = L("ANSWERS_PAGE");
  t.SortByTopics = L("Sort_by_Topics");
  t.Unsorted = L("Unsorted");
  t.EducationalCenter = L("EducationalCenter");
  t.TitleWorkSheet = L("TitleWorkSheet");
  t.AdditionalText = L("AdditionalText");
  t.SetAsDefault = L("SetAsDefault");
  t.Posiciones = {L("Pos_UP"), L("Pos_DW")};
  t.Alineaciones = {L("Alig_L"), L("Alig_C"), L("Alig_R"), L("Alig_I"), L("Alig_E")};
}

TitulosMarcos LeerTitulosMarcos() {
  TitulosMarcos m;
  // Page titles are indexed from 1 and slot 0 is empty. Unlike SetLanguage, this function does not
  // call LoadIdioma itself.
  m.Pagina = {"",
              GetL_WIZ("Wizard"),
              GetL_WIZ("SelectingSubject"),
              GetL_WIZ("TypesDoc"),
              GetL_WIZ("TopicsTypesAmountProb"),
              GetL_WIZ("ProblemNumbering"),
              GetL_WIZ("AnswerPOSITION"),
              GetL_WIZ("EduCenterTitlesXtext")};
  m.NumeracionPaginas = GetL_WIZ("PageNumbering");
  m.Ordenacion = GetL_WIZ("ProblemSorting");
  m.Leyenda = GetL_WIZ("TypesDoc");
  return m;
}
