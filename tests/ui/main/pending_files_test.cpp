/*
 * Checks how the pending-file helpers pick collection files: the .col test in any letter case, the
 * command-line list built from a working folder, what a drag is judged by and what a drop keeps. A
 * lone argument is taken whatever it ends in, while several are filtered down to collection files.
 * Every list stops at kMaxPendientes, which the twenty-name case shows to be sixteen, keeping the
 * earliest names in their order.
 */
#include "ui/main/pending_files.h"

#include <gtest/gtest.h>

namespace {

using std::filesystem::path;

TEST(PendingFiles, CollectionFilesEndInColInAnyCase) {
  EXPECT_TRUE(EsArchivoColeccion("/a/Gases.col"));
  EXPECT_TRUE(EsArchivoColeccion("/a/GASES.COL"));
  EXPECT_TRUE(EsArchivoColeccion("x.Col"));
  EXPECT_FALSE(EsArchivoColeccion("/a/notes.txt"));
  // A bare name "col" has no extension, and in "x.col.bak" only the last extension counts, so
  // neither is a collection file.
  EXPECT_FALSE(EsArchivoColeccion("/a/col"));
  EXPECT_FALSE(EsArchivoColeccion("/a/x.col.bak"));
}

TEST(PendingFiles, OneArgumentIsTakenWhateverItEndsIn) {
  EXPECT_EQ(ArchivosDeLineaDeOrdenes({"/home/ana/My sets/Week 3.txt"}, "/w"),
            (ListaArchivos{"/home/ana/My sets/Week 3.txt"}));
  EXPECT_TRUE(ArchivosDeLineaDeOrdenes({}, "/w").empty());
  // An argument that is only spaces counts as no argument at all.
  EXPECT_TRUE(ArchivosDeLineaDeOrdenes({"   "}, "/w").empty());
}

TEST(PendingFiles, OfSeveralArgumentsOnlyCollectionFilesAreTaken) {
  EXPECT_EQ(ArchivosDeLineaDeOrdenes({"/a/1.col", "/a/notes.txt", "/a/3.COL"}, "/w"),
            (ListaArchivos{"/a/1.col", "/a/3.COL"}));
}

TEST(PendingFiles, AtMostSixteenAreTaken) {
  std::vector<std::string> twenty;
  for (int i = 1; i <= 20; ++i) twenty.push_back("/a/set" + std::to_string(i) + ".col");
  const ListaArchivos pending = ArchivosDeLineaDeOrdenes(twenty, "/w");
  ASSERT_EQ(pending.size(), kMaxPendientes);
  EXPECT_EQ(pending.back(), path("/a/set16.col"));
}

// A name with "~" is a name like any other here: no short-name lookup.
TEST(PendingFiles, RelativeNamesStartFromTheWorkingFolderAndTildesStay) {
  // A relative name is joined to the working folder and normalised, so "sets/.." cancels out:
  // "/home/ana" + "sets/../Gases.col" gives "/home/ana/Gases.col".
  EXPECT_EQ(ArchivosDeLineaDeOrdenes({"sets/../Gases.col"}, "/home/ana"),
            (ListaArchivos{"/home/ana/Gases.col"}));
  EXPECT_EQ(ArchivosDeLineaDeOrdenes({"/a/GASES~1.COL"}, "/w"), (ListaArchivos{"/a/GASES~1.COL"}));
}

TEST(PendingFiles, ADragIsJudgedByItsFirstFile) {
  EXPECT_TRUE(AceptaArrastre({"/a/1.col", "/a/notes.txt"}));
  // Only the first file decides: a text file first refuses the drag even though two collection
  // files follow.
  EXPECT_FALSE(AceptaArrastre({"/a/notes.txt", "/a/1.col", "/a/2.col"}));
  EXPECT_FALSE(AceptaArrastre({}));
}

TEST(PendingFiles, ADropKeepsItsCollectionFilesInOrderUpToSixteen) {
  EXPECT_EQ(ArchivosSoltados({"/a/1.col", "/a/2.txt", "/a/3.COL"}),
            (ListaArchivos{"/a/1.col", "/a/3.COL"}));
  ListaArchivos many(20, path("/a/x.col"));
  EXPECT_EQ(ArchivosSoltados(many).size(), kMaxPendientes);
}

}  // namespace
