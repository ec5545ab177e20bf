#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace files {

std::optional<std::string> ReadWholeFile(const Path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

namespace {

// The uses are locks of the open file, not of the process: each use holds
// its own, a use that asks about the others keeps its own meanwhile, and
// two uses in one program count as two. A lock of the whole file.
bool Bloquear(int fd, short tipo, int orden) {
  struct flock bloqueo {};
  bloqueo.l_type = tipo;
  bloqueo.l_whence = SEEK_SET;
  while (fcntl(fd, orden, &bloqueo) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

UsoCompartido::UsoCompartido(const Path& archivo) {
  fd_ = open(archivo.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  if (!Bloquear(fd_, F_RDLCK, F_OFD_SETLKW)) {
    close(fd_);
    fd_ = -1;
  }
}

UsoCompartido::~UsoCompartido() {
  if (fd_ >= 0) close(fd_);
}

bool UsoCompartido::SoloYo() {
  // Turning the shared lock into the only one either happens whole or
  // leaves the shared lock as it was.
  return fd_ >= 0 && Bloquear(fd_, F_WRLCK, F_OFD_SETLK);
}

bool UsoCompartido::OtrosLoUsan() {
  if (fd_ < 0) return false;
  // Asked, not taken: whether a lock of the file alone would meet another's.
  struct flock bloqueo {};
  bloqueo.l_type = F_WRLCK;
  bloqueo.l_whence = SEEK_SET;
  while (fcntl(fd_, F_OFD_GETLK, &bloqueo) != 0) {
    if (errno != EINTR) return false;
  }
  return bloqueo.l_type != F_UNLCK;
}

Path DestinoFinal(const Path& path) {
  constexpr int kMaxEnlaces = 40;  // a loop of links ends here
  Path actual = path;
  for (int i = 0; i < kMaxEnlaces; ++i) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(actual, ec)) return actual;
    const Path destino = std::filesystem::read_symlink(actual, ec);
    if (ec) return actual;
    actual = destino.is_absolute() ? destino : actual.parent_path() / destino;
  }
  return actual;
}

namespace {

// The temporary files of a save are "." + name + "." + six characters.
bool EsTemporalDe(const std::string& candidato, const std::string& nombre) {
  const std::string prefijo = "." + nombre + ".";
  return candidato.size() == prefijo.size() + 6 && candidato.starts_with(prefijo);
}

// A save holds its temporary file locked while it writes; the lock goes
// with the process, so a killed save leaves its file unlocked. The few
// seconds cover the moment between making the file and locking it, and
// the one between closing it and renaming it.
constexpr std::chrono::seconds kEdadTemporalViejo(10);

// Removes one candidate when it is stale; true when it went.
bool QuitarSiViejo(const Path& temporal) {
  const int fd = open(temporal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool quitado = false;
  struct stat st;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      st.st_uid == getuid()) {
    const auto escrito = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    if (std::chrono::system_clock::now() - escrito >= kEdadTemporalViejo)
      quitado = unlink(temporal.c_str()) == 0;
  }
  close(fd);  // and the lock with it
  return quitado;
}

// Pieces are gathered up to this many bytes before they are written.
constexpr size_t kBloqueEscritura = 256 * 1024;

}  // namespace

int QuitarTemporalesViejos(const Path& requested) {
  const Path path = DestinoFinal(requested);
  const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
  const std::string nombre = path.filename().string();
  int quitados = 0;
  std::error_code ec;
  for (const auto& entrada : std::filesystem::directory_iterator(folder, ec)) {
    if (EsTemporalDe(entrada.path().filename().string(), nombre) && QuitarSiViejo(entrada.path()))
      ++quitados;
  }
  return quitados;
}

EscrituraAtomica::EscrituraAtomica(const Path& requested, Limpieza limpieza)
    // Saving through a link replaces the file it points to and keeps the link.
    : destino_(DestinoFinal(requested)) {
  const Path folder = destino_.has_parent_path() ? destino_.parent_path() : Path(".");
  if (limpieza == Limpieza::TemporalesViejos) QuitarTemporalesViejos(destino_);
  std::string templ = (folder / ("." + destino_.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(templ.begin(), templ.end());
  name.push_back('\0');
  fd_ = mkstemp(name.data());
  if (fd_ < 0) {
    error_ = errno;
    terminada_ = true;
    return;
  }
  temporal_ = name.data();
  // Held while the file is written: another instance clearing stale
  // temporary files leaves a locked one alone.
  flock(fd_, LOCK_EX | LOCK_NB);
}

EscrituraAtomica::~EscrituraAtomica() {
  Abandonar();
}

void EscrituraAtomica::Fallar(int error) {
  if (error_ == 0) error_ = error != 0 ? error : EIO;
  Abandonar();
}

void EscrituraAtomica::Abandonar() {
  if (terminada_) return;
  terminada_ = true;
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  unlink(temporal_.c_str());
  pendiente_.clear();
}

bool EscrituraAtomica::EscribirTodo(std::string_view bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd_, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fallar(errno);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

bool EscrituraAtomica::Volcar() {
  const bool ok = EscribirTodo(pendiente_);
  pendiente_.clear();
  return ok;
}

bool EscrituraAtomica::Escribir(std::string_view bytes) {
  if (terminada_) return false;
  if (pendiente_.size() + bytes.size() < kBloqueEscritura) {
    pendiente_.append(bytes);
    return true;
  }
  return Volcar() && EscribirTodo(bytes);
}

bool EscrituraAtomica::Confirmar(bool reemplazar) {
  if (terminada_ || !Volcar()) return false;
  // A file that is replaced keeps its permissions (a private file stays
  // private) and, where the user may give them, its owner and group; a new
  // file gets the permissions an ordinary new file would get.
  struct stat anterior;
  if (stat(destino_.c_str(), &anterior) == 0 && S_ISREG(anterior.st_mode)) {
    if (fchown(fd_, anterior.st_uid, anterior.st_gid) != 0) {
      // Not ours to give away: the group alone may still be kept.
      [[maybe_unused]] const int ignorado = fchown(fd_, static_cast<uid_t>(-1), anterior.st_gid);
    }
    fchmod(fd_, anterior.st_mode & 07777);
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd_, 0666 & ~mask);
  }
  // A disk that fills up may say so only here.
  if (fsync(fd_) != 0) {
    Fallar(errno);
    return false;
  }
  const int cerrado = close(fd_);
  fd_ = -1;
  if (cerrado != 0 || !PonerEnSuSitio(reemplazar)) {
    Fallar(errno);
    return false;
  }
  terminada_ = true;
  const Path folder = destino_.has_parent_path() ? destino_.parent_path() : Path(".");
  const int dir_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir_fd >= 0) {
    fsync(dir_fd);
    close(dir_fd);
  }
  return true;
}

bool EscrituraAtomica::PonerEnSuSitio(bool reemplazar) {
  if (reemplazar) return rename(temporal_.c_str(), destino_.c_str()) == 0;
  if (renameat2(AT_FDCWD, temporal_.c_str(), AT_FDCWD, destino_.c_str(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot rename without replacing: a second link
  // fails just as well where a file is, and the temporary name then goes.
  if (link(temporal_.c_str(), destino_.c_str()) != 0) return false;
  unlink(temporal_.c_str());
  return true;
}

std::string EscrituraAtomica::TextoError() const {
  return error_ == 0 ? std::string() : std::string(std::strerror(error_));
}

bool WriteFileAtomic(const Path& requested, std::string_view bytes, std::string* error,
                     Limpieza limpieza) {
  EscrituraAtomica escritura(requested, limpieza);
  if (escritura.Escribir(bytes) && escritura.Confirmar()) return true;
  if (error) *error = escritura.TextoError();
  return false;
}

Nuevo WriteFileNew(const Path& requested, std::string_view bytes, std::string* error) {
  EscrituraAtomica escritura(requested, Limpieza::Ninguna);
  if (escritura.Escribir(bytes) && escritura.Confirmar(false)) return Nuevo::Escrito;
  if (escritura.Error() == EEXIST) return Nuevo::Existe;
  if (error) *error = escritura.TextoError();
  return Nuevo::Fallo;
}

uint64_t Huella(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

bool RenameFile(const Path& from, const Path& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  return !ec;
}

bool DeleteFile(const Path& path) {
  std::error_code ec;
  return std::filesystem::remove(path, ec) && !ec;
}

bool FileExists(const Path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool FolderExists(const Path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool CreateFolder(const Path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return FolderExists(path);
}

}  // namespace files
