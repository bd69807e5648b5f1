#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// The readers take a file name, so each input goes through a file in a
// folder of its own, in RAM (/dev/shm) where the machine has one. The folder
// carries the process id, so parallel fuzzers never share a file.
class TijdelijkBestand {
public:
    // `naam` is relative to the folder and may include subfolders.
    explicit TijdelijkBestand(const std::string& naam)
    {
        namespace fs = std::filesystem;
        std::error_code fout;
        const fs::path basis = fs::is_directory("/dev/shm", fout) ? fs::path("/dev/shm") : fs::temp_directory_path();
        FMap = basis / ("vandrelo-fuzz-" + std::to_string(getpid()));
        FNaam = FMap / naam;
        fs::create_directories(FNaam.parent_path());
    }
    ~TijdelijkBestand()
    {
        std::error_code fout;
        std::filesystem::remove_all(FMap, fout);
    }
    TijdelijkBestand(const TijdelijkBestand&) = delete;
    TijdelijkBestand& operator=(const TijdelijkBestand&) = delete;

    std::string Map() const { return FMap.string(); }
    std::string Naam() const { return FNaam.string(); }

    void Schrijf(const std::uint8_t* data, std::size_t grootte) const
    {
        std::ofstream uit(FNaam, std::ios::binary | std::ios::trunc);
        uit.write(reinterpret_cast<const char*>(data), std::streamsize(grootte));
    }

private:
    std::filesystem::path FMap;
    std::filesystem::path FNaam;
};
