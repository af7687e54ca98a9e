// Writes the installed data files (the standard orthogonal arrays, DATA-T64 and DATA-2TB) into a folder,
// normally the source tree's data/:   make_data_files <folder>
// Each file goes to a temporary name beside its target first and is then renamed over it, so an
// interrupted run leaves every file either old or new, never half written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "datagen/standard_arrays.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_data_files <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!std::filesystem::is_directory(folder)) {
        std::cerr << "make_data_files: no folder " << folder << "\n";
        return 1;
    }
    const auto files = kv::InstalledDataFiles();
    for (const auto& file : files) {
        const auto target = folder / file.name;
        auto temporary = target;
        temporary += ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << file.text;
            out.flush();
            if (!out) {
                std::cerr << "make_data_files: cannot write " << temporary << "\n";
                std::filesystem::remove(temporary);
                return 1;
            }
        }
        std::error_code error;
        std::filesystem::rename(temporary, target, error);
        if (error) {
            std::cerr << "make_data_files: cannot replace " << target << ": " << error.message() << "\n";
            std::filesystem::remove(temporary);
            return 1;
        }
    }
    std::cout << "wrote " << files.size() << " files to " << folder << "\n";
    return 0;
}
