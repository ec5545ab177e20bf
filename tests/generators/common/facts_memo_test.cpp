// The store that keeps the facts' answers by the question's text: a
// question asked again is answered without being worked out, the store
// stays within its bound, and threads asking at once get the right answers.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "generators/common/facts/memo.h"

namespace {

using comun::quimica::Clave;
using comun::quimica::Memoria;
using comun::quimica::Veredictos;

TEST(FactsMemo, AQuestionAskedAgainIsNotWorkedOutAgain) {
  Memoria<std::string> memoria;
  int calculos = 0;
  const auto preguntar = [&](const std::string& q) {
    return memoria.Obtener(q, [&] {
      ++calculos;
      return "answer to " + q;
    });
  };
  EXPECT_EQ(preguntar("FeCl_3"), "answer to FeCl_3");
  EXPECT_EQ(preguntar("FeCl_2"), "answer to FeCl_2");
  EXPECT_EQ(preguntar("FeCl_3"), "answer to FeCl_3");
  EXPECT_EQ(preguntar("FeCl_2"), "answer to FeCl_2");
  EXPECT_EQ(calculos, 2);
  // Questions of several texts do not run into each other.
  EXPECT_NE(Clave({"Fe", "Cl_3"}), Clave({"FeCl", "_3"}));
  EXPECT_NE(Clave({"Fe", "Cl_3"}), Clave({"Cl_3", "Fe"}));
  EXPECT_NE(Clave({"Fe:", "Cl"}), Clave({"Fe", ":Cl"}));
  EXPECT_EQ(preguntar(Clave({"Fe", "Cl_3"})), preguntar(Clave({"Fe", "Cl_3"})));
  EXPECT_EQ(calculos, 3);
}

TEST(FactsMemo, EndlessNewQuestionsNeverGrowTheStorePastItsBound) {
  Memoria<int> memoria(100);
  int calculos = 0;
  for (int i = 0; i < 10'000; ++i) {
    const int respuesta = memoria.Obtener(std::to_string(i), [&] {
      ++calculos;
      return 2 * i;
    });
    ASSERT_EQ(respuesta, 2 * i);
    ASSERT_LE(memoria.Guardadas(), 100u);
  }
  EXPECT_EQ(calculos, 10'000);
  // Past the bound the store starts afresh and answers as before.
  EXPECT_EQ(memoria.Obtener("7", [&] { return ++calculos, 14; }), 14);
  EXPECT_EQ(memoria.Obtener("7", [&] { return ++calculos, -1; }), 14);
  EXPECT_EQ(calculos, 10'001);
  // A question longer than any formula is worked out every time, not kept.
  const std::string larga(100'000, 'C');
  for (int i = 0; i < 2; ++i) EXPECT_EQ(memoria.Obtener(larga, [&] { return ++calculos, 3; }), 3);
  EXPECT_EQ(calculos, 10'003);
  EXPECT_EQ(memoria.Guardadas(), 1u);
}

TEST(FactsMemo, ThreadsAskingAtOnceGetTheirOwnAnswers) {
  Memoria<std::string> memoria(64);  // small, so that it empties while they ask
  std::atomic<int> errores = 0;
  std::vector<std::thread> hilos;
  for (int h = 0; h < 4; ++h) {
    hilos.emplace_back([&, h] {
      for (int i = 0; i < 5'000; ++i) {
        const std::string q = std::to_string((i * 7 + h) % 300);
        if (memoria.Obtener(q, [&] { return "x" + q; }) != "x" + q) ++errores;
      }
    });
  }
  for (std::thread& t : hilos) t.join();
  EXPECT_EQ(errores, 0);
  EXPECT_LE(memoria.Guardadas(), 64u);
}

TEST(FactsMemo, AVerdictIsWorkedOutOncePerQuestionAndKeptEitherWay) {
  Veredictos<8> veredictos;
  int calculos = 0;
  const auto preguntar = [&](size_t i) {
    return veredictos.Obtener(i, [&] {
      ++calculos;
      return i % 3 == 0;
    });
  };
  // A "no" is kept as surely as a "yes", and each question has its own.
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    for (size_t i : {7u, 0u, 4u, 3u}) EXPECT_EQ(preguntar(i), i % 3 == 0) << i;
  }
  EXPECT_EQ(calculos, 4);
}

TEST(FactsMemo, ThreadsAskingVerdictsAtOnceGetTheRightOnes) {
  Veredictos<1000> veredictos;
  std::atomic<int> errores = 0;
  std::vector<std::thread> hilos;
  for (int h = 0; h < 4; ++h) {
    hilos.emplace_back([&, h] {
      for (size_t i = 0; i < 20'000; ++i) {
        const size_t q = (i * 7 + static_cast<size_t>(h)) % 1000;
        if (veredictos.Obtener(q, [q] { return q % 7 < 3; }) != (q % 7 < 3)) ++errores;
      }
    });
  }
  for (std::thread& t : hilos) t.join();
  EXPECT_EQ(errores, 0);
}

}  // namespace
