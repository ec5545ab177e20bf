#pragma once
// Message texts that the main window reads once from its language file and
// that the other windows, the collection files, the generator dispatchers
// and the page composition use. Empty until the main window has loaded.

#include <string>

struct TextosComunes {
  std::string TxtError_in_module;
  std::string TxtError_no_routine;
  std::string TxtBut_OK;
  std::string TxtBut_Cancel;
  std::string TxtTargetFolderAlreadyExits;
  std::string TxtNoneSYSEDU;
  std::string TxtAllFiles;
  std::string TxtInvalidFile;
  // Why a collection file cannot be opened, in the user's words; empty
  // texts fall back on TxtInvalidFile.
  std::string TxtInvalidFile_NotCollection;
  std::string TxtInvalidFile_Damaged;
  std::string TxtInvalidFile_Unreadable;
  std::string TxtInvalidFile_Name;
  std::string TxtDetails;  // before the technical detail
  // A collection opened without the pictures that could not be stored.
  std::string TxtPicturesNotStored;
  // A damaged collection opened for what it holds intact.
  std::string TxtDamagedOpened;
  std::string TxtFileNotFound;
  std::string TxtPag;
  std::string TxtAnswer;
  std::string TxtAnswers;
  // Under a problem taller than a page, cut off at the foot of the page.
  std::string TxtTallProblem;
  std::string TxtCantSaveImage;
  // A collection saved without pictures its damaged file had lost.
  std::string TxtSavedWithoutPictures;
  std::string TxtErrorWriteProtectFile;
  std::string TxtSelectOtherFileName;
  std::string TxtCantSaveFile;
  // The file a save would write over changed since it was read; the
  // choices Save offers, and the question Save As asks.
  std::string TxtFileChangedOnDisk;
  std::string TxtFileChangedChoose;
  std::string TxtFileChangedReplace;
  // The collection just opened is open in another running copy too.
  std::string TxtOpenInOtherCopy;
  std::string TxtNo_connect;
  std::string TxtNo_EMailClient;
  std::string TxtHomePage;
  std::string TxtSin;
  std::string TxtAnd;
  std::string TxtFile_Open;
  std::string TxtFile_MultiWS;
  std::string TxtFile_Print;
  std::string TxtWorksheet_Setup;
  std::string TxtSetup_EditButtons;
  std::string TxtSetup_WinIni;
  std::string TxtSetup_SysEdu;
  std::string TxtSetup_SetupApp;
};

TextosComunes& Comunes();
