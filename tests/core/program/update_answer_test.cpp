// The update server's answer, the version weights and the due test.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/program/update_answer.h"

namespace {

// Every answer below is compared with this installed version, whose weight is 1018003.
const VersionPrograma kInstalada{1, 18, 3};

// One server answer and what reading it must give; version and url are checked only when estado is
// Nueva.
struct Caso {
  const char* respuesta;
  LecturaRespuesta::EstadoLectura estado;
  const char* version;  // when Nueva
  const char* url;
};

TEST(UpdateAnswer, ReadsTheVersionAndAddressAsTheServerWritesThem) {
  const Caso casos[] = {
      {"QCH1_URL=http://127.0.0.1:8080/d;\nQCH1_VER=01.019.2;", LecturaRespuesta::Nueva, "1.19.2",
       "http://127.0.0.1:8080/d"},
      {"junk QCH1_VER=1.19.0; more QCH1_URL=https://x.example/q?a=1;", LecturaRespuesta::Nueva,
       "1.19.0", "https://x.example/q?a=1"},
      {"QCH1_VER=2.0.1beta;QCH1_URL=http://a.example/;", LecturaRespuesta::Nueva, "2.0.1",
       "http://a.example/"},
      // A revision of 3.4 reads 3; the first entry of each key counts.
      {"QCH1_VER=1.18.3.4;QCH1_VER=9.9.9;QCH1_URL=http://a.example/;", LecturaRespuesta::NoMasNueva,
       "", ""},
      {"QCH1_VER=1.18.3;QCH1_URL=http://a.example/;", LecturaRespuesta::NoMasNueva, "", ""},
      // An empty address with a newer version is still an offer.
      {"QCH1_VER=1.19.0;QCH1_URL=;", LecturaRespuesta::Nueva, "1.19.0", ""},
      // Nothing usable.
      {"QCH1_VER=;QCH1_URL=http://a.example/;", LecturaRespuesta::NoValida, "", ""},
      {"QCH1_VER=1.18;QCH1_URL=http://a.example/;", LecturaRespuesta::NoValida, "", ""},
      {"QCH1_VER=1.19.0;", LecturaRespuesta::NoValida, "", ""},
      {"QCH1_VER=1.19.0;QCH1_URL=http://a.example/", LecturaRespuesta::NoValida, "", ""},
      {"qch1_VER=1.19.0;qch1_URL=http://a.example/;", LecturaRespuesta::NoValida, "", ""},
      {"QCH2_VER=1.19.0;QCH2_URL=http://a.example/;", LecturaRespuesta::NoValida, "", ""},
      {"QCH1_VER=99999.0.0;QCH1_URL=http://a.example/;", LecturaRespuesta::NoValida, "", ""},
      // Addresses that are no web address are refused.
      {"QCH1_VER=1.19.0;QCH1_URL=file:///etc/passwd;", LecturaRespuesta::NoValida, "", ""},
      {"QCH1_VER=1.19.0;QCH1_URL=javascript:alert(1);", LecturaRespuesta::NoValida, "", ""},
      {"QCH1_VER=1.19.0;QCH1_URL=http:///nohost;", LecturaRespuesta::NoValida, "", ""},
      {"QCH1_VER=1.19.0;QCH1_URL=http://a.example/x y;", LecturaRespuesta::NoValida, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    // The prefix is matched with its case: answers keyed "qch1" or "QCH2" read as NoValida.
    const LecturaRespuesta l = LeerRespuestaActualizacion(c.respuesta, "QCH1", kInstalada);
    EXPECT_EQ(l.Estado, c.estado);
    if (c.estado == LecturaRespuesta::Nueva) {
      EXPECT_EQ(TextoVersion(l.Oferta.Version), c.version);
      EXPECT_EQ(l.Oferta.Url, c.url);
    }
  }
}

TEST(UpdateAnswer, AnAnswerLongerThanTheServerEverSendsIsNoAnswer) {
  // The answer is over the limit even though it holds a valid newer offer. Replacing 40 characters
  // with the 43-character answer makes it three longer still.
  std::string grande(kMaxLargoRespuesta + 1, 'x');
  grande.replace(0, 40, "QCH1_VER=1.19.0;QCH1_URL=http://a.example/;");
  EXPECT_EQ(LeerRespuestaActualizacion(grande, "QCH1", kInstalada).Estado,
            LecturaRespuesta::NoValida);
}

// The weight is major × 1000000 + minor × 1000 + revision, so 1.18.3 gives 1018003. The largest
// accepted, 2147.483.647, is exactly the largest 32-bit int. One more revision gives no weight,
// which is also why 99999.0.0 is refused above.
TEST(UpdateAnswer, VersionWeights) {
  EXPECT_EQ(PesoVersion({1, 18, 3}), 1018003);
  EXPECT_EQ(PesoVersion({2147, 483, 647}), 2147483647);
  EXPECT_FALSE(PesoVersion({2147, 483, 648}));
}

TEST(UpdateAnswer, DayNumbersCountFromTheLastDayOf1899) {
  std::tm mediodia{};
  mediodia.tm_year = 0;  // 1 January 1900, noon, local time
  mediodia.tm_mday = 1;
  mediodia.tm_hour = 12;
  mediodia.tm_isdst = -1;
  // Noon on day 2 of the count gives 2 plus half a day.
  EXPECT_DOUBLE_EQ(NumeroDia(std::mktime(&mediodia)), 2.5);
  std::tm dia{};
  dia.tm_year = 123;  // 15 July 2023, 06:00
  dia.tm_mon = 6;
  dia.tm_mday = 15;
  dia.tm_hour = 6;
  dia.tm_isdst = -1;
  // 06:00 adds a quarter day to the whole day number.
  EXPECT_DOUBLE_EQ(NumeroDia(std::mktime(&dia)), 45122.25);
  // The text has no padding zeros, yet keeps all ten decimals of the second value.
  EXPECT_EQ(TextoNumeroDia(45122.25), "45122.25");
  EXPECT_EQ(TextoNumeroDia(45123.5678356481), "45123.5678356481");
}

// A check is due when today minus the last check reaches the period: 100 − 99 = 1 < 7 is not due,
// 100 − 93 = 7 is.
TEST(UpdateAnswer, ACheckIsDueOnceThePeriodHasPassed) {
  EXPECT_FALSE(ComprobacionDebida(100, 99, LeerNumeroAjuste("7")));
  EXPECT_TRUE(ComprobacionDebida(100, 93, LeerNumeroAjuste("7")));  // exactly the period
  // An empty or non-numeric period still makes a check due half a day after the last.
  EXPECT_TRUE(ComprobacionDebida(100, 99.5, LeerNumeroAjuste("")));
  EXPECT_TRUE(ComprobacionDebida(100, 99.5, LeerNumeroAjuste("weekly")));
  // A last check later than today gives a negative gap, so nothing is due.
  EXPECT_FALSE(ComprobacionDebida(100, 105, LeerNumeroAjuste("1")));  // clock set back
  // Leading blanks are skipped and text after the number is ignored.
  EXPECT_DOUBLE_EQ(LeerNumeroAjuste("  30 days"), 30);
}

}  // namespace
