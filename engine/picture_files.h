#pragma once
// Finding and loading the picture files of "#IMG(": the program's "img"
// folder first, then the cache of pictures taken out of opened collections
// (the temporary folder's "tbtemp"), both named in EstadoHTFC(). A picture
// name is a bare file name, found without regard to case (the markup's
// names are upper-cased, the files on disk may be in any case). Nothing
// outside the two folders is ever looked at: a name that would leave its
// folder is refused, and links are not followed.
//
// Each folder is listed once and listed again only when it changes. Loaded
// pictures are kept (keyed by file, size and time of change; the one used
// longest ago goes first once they take tens of megabytes), since a page is
// laid out many times while it is paginated, zoomed and printed, and a
// sheet of molecules draws a hundred pictures again and again.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

class Picture;
class PictureLoader;

namespace imagenes {

// A bare file name: not empty, not "." or "..", without "/", "\" or
// control characters (as the collection files' pictures are named).
bool NombreSeguro(std::string_view nombre);

// The regular file of `carpeta` whose Windows-1252 name is `nombre` in
// upper or lower case, or nothing. When several differ only in case, the
// first in byte order. An empty folder path is no folder.
std::optional<std::filesystem::path> BuscarEnCarpeta(const std::filesystem::path& carpeta,
                                                     std::string_view nombre);

// The picture named `nombre` (Windows-1252): from the "img" folder, else
// the open collection's own picture of that name (none for one its file
// lost), else the cache folder; nullptr when there is none, the name is
// refused or no loader is installed.
std::shared_ptr<const Picture> CargarImagen(std::string_view nombre);

// Forgets the loaded pictures and the folders' listings.
void VaciarCache();

// How often, since the cache was last emptied, a folder was listed and a
// picture file was read and decoded.
struct Contadores {
  size_t listados = 0;
  size_t cargas = 0;
};
Contadores LeerContadores();

}  // namespace imagenes
