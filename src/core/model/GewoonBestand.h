#pragma once

#include <cstddef>
#include <string>

namespace vdl {

// Reading and replacing a regular file on disk, without any text format.

enum class LeesUitkomst { Gelezen, NietTeOpenen, TeGroot };

struct GelezenBestand {
    LeesUitkomst uitkomst;
    std::string inhoud;
};

// Reads the whole file `naam` when it is a regular file of at most
// `grootsteLengte` bytes. A folder, a FIFO or a device is refused before it
// is opened, a larger file before it is read, so no read blocks or fills
// the memory.
GelezenBestand LeesGewoonBestand(const std::string& naam, std::size_t grootsteLengte);

enum class SchrijfUitkomst {
    Geschreven,
    NietTeOpenen,        // nothing was written
    NietVolledig,        // a write failed; the file that was there is unchanged
    MogelijkBeschadigd,  // a write in place failed and the old content could not be put back
};

// Replaces the file `naam` (the target when it is a link) by `inhoud`, durably:
// the new file is complete and synced before it takes the old one's place, with
// the old one's permissions (a new one gets 0666 less the umask). Each call
// writes a temporary file of its own, so of two saves at the same moment the
// last one wins whole. In a folder where no new file may be made, an existing
// writable file is overwritten in place instead.
SchrijfUitkomst VervangGewoonBestand(const std::string& naam, const std::string& inhoud);

}  // namespace vdl
