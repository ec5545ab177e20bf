// The update check against a small HTTP server of the test, on loopback.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <optional>

#include "tests/ui/startup/startup_fixture.h"
#include "ui/startup/update_check.h"

namespace {

// Answers every request with `body` (status `status`), or, when `silent`,
// keeps the connection open and says nothing. Remembers the request lines.
class TinyServer : public QObject {
 public:
  // Port 0 lets the system pick a free loopback port, so tests never clash over a fixed one; Url()
  // reads the chosen port back with serverPort().
  TinyServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      // Drains every pending connection on each signal, because several can queue before the slot
      // runs.
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          const QByteArray request = s->readAll();
          // Keeps only the request line, up to the first carriage return; a chunk without one is
          // kept whole, since indexOf gives -1 and left(-1) returns the entire array.
          requests.push_back(request.left(request.indexOf('\r')).toStdString());
          // A silent server still records the request before returning, so a test can see the
          // request arrived even though no answer ever comes.
          if (silent) return;
          // Status and Content-Length are read from the fields at reply time, so a test may change
          // body or status between two checks on the same server.
          QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) +
                             " X\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
          s->write(reply + body);
          // Closing after the write matches the Connection: close header, so the client sees the
          // end of the answer.
          s->disconnectFromHost();
        });
      }
    });
  }
  std::string Url() const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/upd";
  }
  // Reply body, read anew at every request.
  QByteArray body;
  int status = 200;
  // When set, requests are recorded but never answered, leaving the socket open.
  bool silent = false;
  // First line of each request received, in arrival order.
  std::vector<std::string> requests;

 private:
  QTcpServer server_;
};

class UpdateCheck : public StartupTest {
 protected:
  // Runs one check to its end (bounded), giving its outcome.
  std::optional<ResultadoComprobacion> Check(bool forced) {
    std::optional<ResultadoComprobacion> outcome;
    // The callback writes outcome by reference, so it must fire before Check returns; a later call
    // would write to a dead local.
    checker_.ComprobarActualizacion(forced, [&](ResultadoComprobacion r) { outcome = r; });
    QElapsedTimer t;
    t.start();
    // Pumps events in 20 ms slices for up to 10 s; if the callback never fires the empty optional
    // is returned and compares unequal to every ResultadoComprobacion, so the test fails instead
    // of hanging.
    while (!outcome && t.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return outcome;
  }
  TinyServer server_;
  ComprobadorActualizacion checker_;
};

TEST_F(UpdateCheck, ANewerVersionIsFoundAndTheRequestNamesTheProduct) {
  Put("CheckUPDATE", "URL", server_.Url());
  // The version arrives as 01.019.2 and is expected back as 1.19.2, with the leading zeros dropped
  // from each part.
  server_.body = "QCH1_URL=http://127.0.0.1:9/d;\nQCH1_VER=01.019.2;";
  EXPECT_EQ(Check(true), ResultadoComprobacion::HayVersion);
  EXPECT_TRUE(Arranque().HayActualizacion);
  EXPECT_EQ(Arranque().VersionDisponible, "1.19.2");
  EXPECT_EQ(Arranque().UrlDescarga, "http://127.0.0.1:9/d");
  ASSERT_EQ(server_.requests.size(), 1u);
  // The rand value differs on each request, so only the fixed text around it is matched.
  EXPECT_NE(server_.requests[0].find("GET /upd?rand="), std::string::npos);
  EXPECT_NE(server_.requests[0].find("&idprod=QCH1 HTTP"), std::string::npos);
  // The completed download counts for the period, and its answer is kept.
  EXPECT_GT(LeerNumeroAjuste(Stored("CheckUPDATE", "LAST_OLCON")), 40000);
  EXPECT_TRUE(files::FileExists(temp_.path() / "outfileQCH1_UPDT.dat"));
}

TEST_F(UpdateCheck, FailuresAreFailuresNeverNoUpdates) {
  Put("CheckUPDATE", "URL", server_.Url());
  struct Case {
    const char* what;
    QByteArray body;
    int status;
  };
  // Each case must end as Fallida and never as AlDia: addresses that are not http, an oversized
  // body, an empty body, a 404 status and a body without a version entry.
  const Case cases[] = {
      {"an address that is no web address", "QCH1_VER=9.0.0;QCH1_URL=file:///etc/passwd;", 200},
      {"a script address", "QCH1_VER=9.0.0;QCH1_URL=javascript:alert(1);", 200},
      {"1 MB of junk", QByteArray(1 << 20, 'j'), 200},
      {"an empty answer", "", 200},
      {"an HTTP error", "QCH1_VER=9.0.0;QCH1_URL=http://a.example/;", 404},
      {"no version entry", "<html>maintenance</html>", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.body = c.body;
    server_.status = c.status;
    EXPECT_EQ(Check(true), ResultadoComprobacion::Fallida);
    EXPECT_FALSE(Arranque().HayActualizacion);
  }
  // No case may lead to anything being opened from the answer.
  EXPECT_TRUE(opened_.empty());
}

TEST_F(UpdateCheck, ASilentServerRunsIntoTheTimeLimit) {
  Put("CheckUPDATE", "URL", server_.Url());
  server_.silent = true;
  // The time limit is set to 300 here; the 5000 ms bound below shows the check ends on that limit
  // and not on the helper's 10 s pump.
  checker_.FijarPlazo(300);
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(Check(true), ResultadoComprobacion::Fallida);
  EXPECT_LT(t.elapsed(), 5000);
  EXPECT_EQ(Stored("CheckUPDATE", "LAST_OLCON"), "<none>");  // no completed download
}

TEST_F(UpdateCheck, ThisBuildIs1_18_3AndAnAnswerOfTheSameIsUpToDate) {
  Put("CheckUPDATE", "URL", server_.Url());
  server_.body = "QCH1_VER=1.18.3;QCH1_URL=http://a.example/;";
  // An answer equal to this build's 1.18.3 gives AlDia; one patch step higher gives HayVersion.
  EXPECT_EQ(Check(true), ResultadoComprobacion::AlDia);
  EXPECT_FALSE(Arranque().HayActualizacion);
  server_.body = "QCH1_VER=1.18.4;QCH1_URL=http://a.example/;";
  EXPECT_EQ(Check(true), ResultadoComprobacion::HayVersion);
  EXPECT_EQ(Arranque().VersionDisponible, "1.18.4");
}

TEST_F(UpdateCheck, WithoutAServerNoRequestLeavesTheMachine) {
  server_.body = "QCH1_VER=9.0.0;QCH1_URL=http://a.example/;";
  // With no URL stored both forced and automatic checks give SinConfigurar, and the server sees no
  // request.
  EXPECT_EQ(Check(true), ResultadoComprobacion::SinConfigurar);
  EXPECT_EQ(Check(false), ResultadoComprobacion::SinConfigurar);
  EXPECT_TRUE(server_.requests.empty());
}

TEST_F(UpdateCheck, AutomaticChecksWaitForThePeriodAndRunOncePerRun) {
  Put("CheckUPDATE", "URL", server_.Url());
  server_.body = "QCH1_VER=0.0.1;QCH1_URL=http://a.example/;";
  Put("CheckUPDATE", "PERIOD", "7");
  // Period 7 with the last download one day ago is not due; eight days ago it is, and 0.0.1 is
  // older than this build, so AlDia.
  Put("CheckUPDATE", "LAST_OLCON", TextoNumeroDia(NumeroDia(std::time(nullptr)) - 1));
  EXPECT_EQ(Check(false), ResultadoComprobacion::NoDebida);
  EXPECT_TRUE(server_.requests.empty());
  Put("CheckUPDATE", "LAST_OLCON", TextoNumeroDia(NumeroDia(std::time(nullptr)) - 8));
  EXPECT_EQ(Check(false), ResultadoComprobacion::AlDia);
  // A LAST_OLCON of 0 would be due by date, yet the automatic check is refused because one already
  // ran; the forced one ignores both rules. The two requests are the day-8 check and the forced
  // one.
  Put("CheckUPDATE", "LAST_OLCON", "0");
  EXPECT_EQ(Check(false), ResultadoComprobacion::NoDebida);  // already tried in this run
  EXPECT_EQ(Check(true), ResultadoComprobacion::AlDia);      // asked for: at once
  EXPECT_EQ(server_.requests.size(), 2u);
}

}  // namespace
