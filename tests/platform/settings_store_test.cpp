/*
 * Checks the settings stores, which keep text values under an application, a section and a key.
 * The file store keeps one .ini file per application in its folder, and the memory store must give
 * the same answers without writing any file. Section and key names match whatever their case, any
 * text including brackets, equals signs and line breaks comes back unchanged, a failed write is
 * reported, and a garbled file reads as empty until a save rewrites it.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/files.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::TempFolder;

constexpr const char* kApp = "Tembrolux - Quillomar - Chemistry";

TEST(SettingsStore, KeysAndSectionsIgnoreCase) {
  TempFolder dir;
  FileSettingsStore store(dir.path());
  EXPECT_EQ(store.Get(kApp, "INI_WIN", "PagPos", "none"), "none");
  store.Save(kApp, "INI_WIN", "Pagpos", "3");
  EXPECT_EQ(store.Get(kApp, "ini_win", "PagPos"), "3");
  // A save under a differently cased key replaces the value instead of adding a second key.
  store.Save(kApp, "Ini_Win", "PAGPOS", "4");
  EXPECT_EQ(store.Get(kApp, "INI_WIN", "pagpos"), "4");
  // Another store on the same folder sees the change: nothing is cached.
  EXPECT_EQ(FileSettingsStore(dir.path()).Get(kApp, "INI_WIN", "Pagpos"), "4");
  // The file is the application name plus .ini, in the store's folder.
  EXPECT_TRUE(files::FileExists(store.FileOf(kApp)));
  EXPECT_EQ(store.FileOf(kApp).filename(), std::string(kApp) + ".ini");
}

// A store whose folder cannot be made (a file stands in its place) says so.
TEST(SettingsStore, AWriteThatFailsIsReported) {
  TempFolder dir;
  const auto blocked = dir.Write("blocked", "a file, not a folder");
  // The store's folder would lie under a plain file, so it cannot be created: Save returns false
  // and nothing is kept.
  FileSettingsStore store(blocked / "settings");
  EXPECT_FALSE(store.Save(kApp, "SEPA", "DEC", ","));
  EXPECT_EQ(store.Get(kApp, "SEPA", "DEC", "none"), "none");
  FileSettingsStore good(dir.path());
  EXPECT_TRUE(good.Save(kApp, "SEPA", "DEC", ","));
}

TEST(SettingsStore, AnyTextSurvivesStoring) {
  TempFolder dir;
  FileSettingsStore store(dir.path());
  const std::string tricky = "a=b [c] \\ d\r\nLínea ×10 €";
  store.Save(kApp, "Sec]=tion", "Key=[x]", tricky);
  // An empty value is stored as such, and Get returns it instead of the default.
  store.Save(kApp, "Sec]=tion", "Empty", "");
  EXPECT_EQ(store.Get(kApp, "Sec]=tion", "Key=[x]"), tricky);
  EXPECT_EQ(store.Get(kApp, "Sec]=tion", "Empty", "fallback"), "");
}

TEST(SettingsStore, DeleteRemovesOneKeyOrAWholeSection) {
  TempFolder dir;
  FileSettingsStore store(dir.path());
  store.Save(kApp, "Reciente", "F1", "a.col");
  store.Save(kApp, "Reciente", "F2", "b.col");
  store.Save(kApp, "LastPath", "Path", "/home");
  store.Delete(kApp, "reciente", "f1");
  EXPECT_EQ(store.Get(kApp, "Reciente", "F1", "-"), "-");
  EXPECT_EQ(store.Get(kApp, "Reciente", "F2"), "b.col");
  store.Delete(kApp, "Reciente");
  EXPECT_EQ(store.Get(kApp, "Reciente", "F2", "-"), "-");
  EXPECT_EQ(store.Get(kApp, "LastPath", "Path"), "/home");
  store.Delete("Another app", "X");  // nothing stored: nothing happens
}

// The store kept in memory answers as the file store does, and nothing of
// it reaches a file.
TEST(SettingsStore, TheMemoryStoreAnswersAsTheFileStore) {
  TempFolder dir;
  FileSettingsStore file(dir.path());
  MemorySettingsStore memory;
  const auto answers = [](SettingsStore& store) {
    std::vector<std::string> out;
    store.Save(kApp, "Reciente", "Archivo1", "a.col");
    store.Save(kApp, "RECIENTE", "archivo1", "b.col");
    store.Save(kApp, "Reciente", "Archivo2", "c.col");
    store.Save("Another app", "Reciente", "Archivo2", "other");
    store.Save(kApp, "LastPath", "Path", "/home");
    out.push_back(store.Get(kApp, "reciente", "ARCHIVO1"));
    store.Delete(kApp, "Reciente", "archivo1");
    out.push_back(store.Get(kApp, "Reciente", "Archivo1", "-"));
    out.push_back(store.Get(kApp, "Reciente", "Archivo2", "-"));
    store.Delete(kApp, "reciente");
    out.push_back(store.Get(kApp, "Reciente", "Archivo2", "-"));
    out.push_back(store.Get("Another app", "Reciente", "Archivo2", "-"));
    out.push_back(store.Get(kApp, "LastPath", "Path", "-"));
    return out;
  };
  EXPECT_EQ(answers(memory), answers(file));
  // Both stores show that a save through a differently cased section and key replaced the first
  // value, and that deleting kApp's section leaves another application's key of the same name
  // alone.
  EXPECT_EQ(answers(memory),
            (std::vector<std::string>{"b.col", "-", "c.col", "-", "other", "/home"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // two apps
}

TEST(SettingsStore, AGarbledFileReadsAsEmptyAndIsRepairedBySaving) {
  TempFolder dir;
  FileSettingsStore store(dir.path());
  // Invalid bytes, a key before any section and an unclosed bracket read as no keys at all; the
  // next Save leaves a file that reads back.
  dir.Write(std::string(kApp) + ".ini", std::string("\xFF\xFE garbage\nno=section\n[\n", 24));
  EXPECT_EQ(store.Get(kApp, "A", "no", "-"), "-");
  store.Save(kApp, "A", "k", "v");
  EXPECT_EQ(store.Get(kApp, "A", "k"), "v");
}

}  // namespace
