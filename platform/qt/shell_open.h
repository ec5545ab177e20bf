#pragma once
// Opening a web page, a mail to an address, or one of the program's own
// documents (the manual) with the desktop's default program. Addresses come
// from language files and from the update notice, so only web and mail
// addresses are handed on: anything else could make the desktop run a
// program. A refused or failed opening shows the message the caller gives
// (the program's no-connection text) and the address. The program folder
// and the message come from the caller: this layer knows nothing of the
// program above it.

#include <QUrl>
#include <filesystem>
#include <functional>
#include <string>

// An "http:", "https:" or "mailto:" address (scheme in any case, blanks
// around it ignored).
// `aviso` is the message shown, above the address, when it does not open.
void AbrirDocumento(const std::string& direccion, const std::string& aviso);

// A file the program itself names: an existing, non-executable file inside
// the program folder `carpeta`.
void AbrirDocumentoPrograma(const std::filesystem::path& archivo,
                            const std::filesystem::path& carpeta, const std::string& aviso);

// The same without the message: whether the file could be handed over.
bool IntentarDocumentoPrograma(const std::filesystem::path& archivo,
                               const std::filesystem::path& carpeta);

// The checks of the two above.
bool DireccionPermitida(const std::string& direccion);
bool DocumentoProgramaPermitido(const std::filesystem::path& archivo,
                                const std::filesystem::path& carpeta);

// What hands a URL to the desktop unless replaced, as the tests do;
// returns whether it could. The desktop's is xdg-open where there is one
// (AbrirConPrograma), else QDesktopServices::openUrl. Installing an empty
// function puts the desktop's back; the previous one is returned.
using AbridorUrl = std::function<bool(const QUrl&)>;
AbridorUrl InstallUrlOpener(AbridorUrl abridor);

// Runs `programa` (the desktop's opener) with the address as its one
// argument, the local path for a file: false when it cannot start or ends
// with an error within `espera_ms` milliseconds (no program takes the
// address, or the one that does fails), true when it ends well or is still
// running then. Qt's own call says only whether the opener started, so a
// failure would go unseen.
bool AbrirConPrograma(const QString& programa, const QUrl& url, int espera_ms);
