// qcdev catalogue --sed with the program's own educational system and the
// real kinetics and solubility module: every subject lists the types its
// texts offer, under its own topics, numbers and titles.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "platform/runtime.h"
#include "tests/support/test_support.h"

namespace {

// The catalogue lines as qcdev prints them: tag, topic and subtopic
// numbers, subject, topic and title, trimmed and joined with " | ". What
// qcdev reports besides goes to `avisos`.
std::vector<std::string> Catalogo(const std::string& opciones, std::string& avisos) {
  testing_support::TempFolder dir;
  const auto salida = dir.path() / "out.txt";
  const auto errores = dir.path() / "err.txt";
  const std::string orden = "\"" + (testing_support::ProgramFolder() / "qcdev").string() +
                            "\" catalogue " + opciones + " > \"" + salida.string() + "\" 2> \"" +
                            errores.string() + "\"";
  EXPECT_EQ(std::system(orden.c_str()), 0);
  avisos = files::ReadWholeFile(errores).value_or("");
  std::vector<std::string> lineas;
  for (const std::string& l : rt::Split(files::ReadWholeFile(salida).value_or(""), "\n")) {
    if (l.size() < 14 + 231) continue;
    const std::string registro = l.substr(14);
    lineas.push_back(l.substr(0, 14) + registro.substr(0, 6) + " | " +
                     rt::Trim(registro.substr(6, 65)) + " | " + rt::Trim(registro.substr(71, 80)) +
                     " | " + rt::Trim(registro.substr(151, 80)));
  }
  return lineas;
}

TEST(QcdevCatalogue, OurEducationalSystemRelabelsTheKineticsAndSolubilityTypes) {
  const std::string y10 = "Chemistry, Year 10/11", up = "Chemistry, upper secondary";
  const std::vector<std::string> esperadas = {
      "ANEU_QUIM_CEP:080000 | " + up + " | Solubility equilibria | ",
      "ANEU_QUIM_CEP:080010 | " + up +
          " | Solubility equilibria | Solubility and the solubility product",
      "ANEU_QUIM_CEP:080020 | " + up + " | Solubility equilibria | The common-ion effect",
      "ANEU_QUIM_CEP:060000 | " + y10 + " | Rates of reaction | ",
      "ANEU_QUIM_CEP:060010 | " + y10 +
          " | Rates of reaction | Rate of reaction and the balanced equation",
      "ANEU_QUIM_CEP:070000 | " + up + " | Reaction kinetics | ",
      "ANEU_QUIM_CEP:070010 | " + up +
          " | Reaction kinetics | Rate equations and relative rates of reaction",
      "ANEU_QUIM_CEP:070020 | " + up +
          " | Reaction kinetics | Orders of reaction from initial rates",
      "ANEU_QUIM_CEP:070030 | " + up +
          " | Reaction kinetics | Activation energy: the Arrhenius equation"};
  std::string avisos;
  const std::vector<std::string> lineas = Catalogo("--sed Chemistry_secondary.sed", avisos);
  EXPECT_EQ(avisos, "") << "no faults in our subject texts";
  std::vector<std::string> cep;
  for (const std::string& l : lineas)
    if (l.rfind("ANEU_QUIM_CEP:", 0) == 0) cep.push_back(l);
  EXPECT_EQ(cep, esperadas);
  // Without a system the module's own organisation stands.
  const std::vector<std::string> propias = Catalogo("", avisos);
  ASSERT_FALSE(propias.empty());
  EXPECT_EQ(propias.front().substr(0, 20), "ANEU_QUIM_CEP:830000");
}

// qcdev collection makes problems of the catalogue's types only: a module
// or type the catalogue does not offer (the shared science module is
// reached only through the topic modules) is refused before anything is
// written, instead of a sheet of "cannot re-create" errors.
TEST(QcdevCollection, RefusesBadEntriesWithAMessage) {
  testing_support::TempFolder dir;
  const auto col = dir.path() / "sheet.col";
  const auto errors = dir.path() / "err.txt";
  const auto run = [&](const std::string& request) {
    const std::string command = "\"" + (testing_support::ProgramFolder() / "qcdev").string() +
                                "\" collection \"" + col.string() + "\" " + request + " 2> \"" +
                                errors.string() + "\"";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  for (const char* refused : {"DEV_COMUN_MAT_FIS_QUI:1:2", "ANEU_QUIM_CEP:999:2",
                              "ANEU_QUIM_CEP:5:1 NO_SUCH_MODULE:1:1"}) {
    EXPECT_EQ(run(refused), 1) << refused;
    EXPECT_NE(
        files::ReadWholeFile(errors).value_or("").find("is not a problem type of the catalogue"),
        std::string::npos)
        << refused;
    EXPECT_FALSE(std::filesystem::exists(col)) << refused;
  }
  // Bad numbers are told the same way, naming what is wrong.
  const struct {
    const char* request;
    const char* told;
  } bad[] = {
      {"ANEU_QUIM_CEP:5:0",
       "ANEU_QUIM_CEP:5:0 has the amount \"0\", which is not a whole number "
       "from 1 to 500"},
      {"ANEU_QUIM_CEP:5:501", "the amount \"501\""},
      {"ANEU_QUIM_CEP:5:-1", "the amount \"-1\""},
      {"ANEU_QUIM_CEP:x:1", "the type \"x\""},
      {"ANEU_QUIM_CEP:5:2:100", "the number of items \"100\""},
      // Items as the wizard takes them: up to the type's largest count, 26 at most.
      {"ANEU_QUIM_EAT:13:3:99",
       "ANEU_QUIM_EAT:13:3:99 has the number of items \"99\", which is not a whole number "
       "from 2 to 26"},
      {"ANEU_QUIM_EAT:5:3:9", "which is not a whole number from 2 to 8"},
      {"ANEU_QUIM_EAT:5:3:1", "which is not a whole number from 2 to 8"},
      {"ANEU_QUIM_CEP:5:2:3",
       "has the number of items \"3\", but type 5 of ANEU_QUIM_CEP takes no items"},
      {"ANEU_QUIM_CEP:5", "ANEU_QUIM_CEP:5 is not MODULE:TYPE:AMOUNT[:ITEMS]"},
      {"ANEU_QUIM_CEP:5:300 ANEU_QUIM_CEP:6:300", "ask for 600 problems"},
      {"--seed -4 ANEU_QUIM_CEP:5:2", "the seed \"-4\""},
      {"--answers 4 ANEU_QUIM_CEP:5:2", "--answers \"4\""},
  };
  for (const auto& b : bad) {
    EXPECT_EQ(run(b.request), 1) << b.request;
    const std::string told = files::ReadWholeFile(errors).value_or("");
    EXPECT_EQ(told.rfind("qcdev collection: ", 0), 0u) << told;
    EXPECT_NE(told.find(b.told), std::string::npos) << told;
    EXPECT_FALSE(std::filesystem::exists(col)) << b.request;
  }
  // A file that cannot be written is named.
  const auto missing = dir.path() / "no folder" / "sheet.col";
  const std::string command = "\"" + (testing_support::ProgramFolder() / "qcdev").string() +
                              "\" collection \"" + missing.string() + "\" ANEU_QUIM_CEP:5:1 2> \"" +
                              errors.string() + "\"";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_EQ(files::ReadWholeFile(errors).value_or("").rfind(
                "qcdev collection: cannot write " + missing.string() + ": ", 0),
            0u)
      << files::ReadWholeFile(errors).value_or("");
  EXPECT_EQ(run(""), 2);  // no entry at all: the usage line
  EXPECT_NE(files::ReadWholeFile(errors).value_or("").find("usage:"), std::string::npos);
  EXPECT_EQ(run("ANEU_QUIM_CEP:5:2"), 0);
  const std::string written = files::ReadWholeFile(col).value_or("");
  EXPECT_NE(written.find("ANEU_QUIM_CEP"), std::string::npos);
  EXPECT_EQ(written.find("<ERROR"), std::string::npos);
}

}  // namespace
