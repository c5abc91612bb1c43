// testserver.h: a small HTTP server for the update tests on 127.0.0.1 at a
// port the system chooses. It answers one connection at a time from a table
// of paths (404 for any other) and records each request line.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct TestAntwort {
  int Status = 200;
  std::string Inhalt;
  std::string Weiter;      // Location of a redirect
  bool Schliessen = false; // close the connection without an answer
  int StillMs = 0;         // wait this long before closing without an answer
  int TropfenMs = 0;       // send the answer a byte at a time, this long apart
  bool OhneLaenge = false; // no Content-Length: the answer ends with the connection
};

class TestServer {
 public:
  TestServer() {
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof adresse;
    ::bind(m_socket, reinterpret_cast<sockaddr*>(&adresse), laenge);
    ::listen(m_socket, 8);
    ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&adresse), &laenge);
    Port = ntohs(adresse.sin_port);
    m_faden = std::thread([this] { laufe(); });
  }
  ~TestServer() {
    m_ende = true;
    m_faden.join();
    ::close(m_socket);
  }

  std::string Adresse(const std::string& pfad) const { return "http://127.0.0.1:" + std::to_string(Port) + pfad; }
  void Setze(const std::string& pfad, TestAntwort antwort) {
    std::lock_guard sperre(m_mutex);
    m_antworten[pfad] = std::move(antwort);
  }
  std::vector<std::string> Anfragen() {
    std::lock_guard sperre(m_mutex);
    return m_anfragen;
  }

  int Port = 0;

 private:
  void laufe() {
    while (!m_ende) {
      pollfd warte{m_socket, POLLIN, 0};
      if (::poll(&warte, 1, 50) <= 0) continue;
      const int verbindung = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
      if (verbindung >= 0) bediene(verbindung);
      ::close(verbindung);
    }
  }

  void bediene(int verbindung) {
    std::string anfrage;
    char puffer[4096];
    while (anfrage.find("\r\n\r\n") == std::string::npos) {
      pollfd warte{verbindung, POLLIN, 0};
      if (::poll(&warte, 1, 2000) <= 0) return;
      const ssize_t n = ::read(verbindung, puffer, sizeof puffer);
      if (n <= 0) return;
      anfrage.append(puffer, static_cast<size_t>(n));
    }
    const std::string zeile = anfrage.substr(0, anfrage.find("\r\n"));
    // The path without query; a proxy request names the whole address.
    std::string pfad = zeile.substr(zeile.find(' ') + 1);
    pfad = pfad.substr(0, pfad.find(' '));
    if (pfad.starts_with("http://")) pfad = pfad.substr(pfad.find('/', 7));
    pfad = pfad.substr(0, pfad.find('?'));
    TestAntwort antwort{404, "nicht da"};
    {
      std::lock_guard sperre(m_mutex);
      m_anfragen.push_back(zeile);
      if (auto it = m_antworten.find(pfad); it != m_antworten.end()) antwort = it->second;
    }
    if (antwort.Schliessen) return;
    // A stall ends early when the client gives up.
    for (int ms = 0; ms < antwort.StillMs && !m_ende; ms += 20) {
      pollfd warte{verbindung, POLLIN, 0};
      if (::poll(&warte, 1, 20) > 0 && ::read(verbindung, puffer, sizeof puffer) <= 0) return;
    }
    if (antwort.StillMs > 0) return;
    std::string text = "HTTP/1.1 " + std::to_string(antwort.Status) + " X\r\nConnection: close\r\n";
    if (!antwort.OhneLaenge) text += "Content-Length: " + std::to_string(antwort.Inhalt.size()) + "\r\n";
    if (!antwort.Weiter.empty()) text += "Location: " + antwort.Weiter + "\r\n";
    text += "\r\n" + antwort.Inhalt;
    size_t fertig = 0;
    while (fertig < text.size() && !m_ende) {
      if (antwort.TropfenMs > 0) ::poll(nullptr, 0, antwort.TropfenMs);
      const size_t stueck = antwort.TropfenMs > 0 ? 1 : text.size() - fertig;
      const ssize_t n = ::send(verbindung, text.data() + fertig, stueck, MSG_NOSIGNAL);
      if (n <= 0) return;
      fertig += static_cast<size_t>(n);
    }
  }

  int m_socket = -1;
  std::atomic<bool> m_ende{false};
  std::thread m_faden;
  std::mutex m_mutex;
  std::map<std::string, TestAntwort> m_antworten;
  std::vector<std::string> m_anfragen;
};
