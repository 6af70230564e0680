/*
 * Reads this process's resident memory from Linux's /proc, as one figure or split by what is
 * mapped. For the split, each mapping's header line in smaps sets the current path, and the Rss
 * line below it is added to the kind that the path falls under. The result is a snapshot that can
 * be printed as a table row.
 */
#pragma once

#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

/// How much of this process is in memory.
inline long ResidentKilobytes() {
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    // statm counts in pages: with pages of 4096 bytes, 2560 resident pages give 2560 * 4 = 10240
    // kB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// What the resident memory holds, in kilobytes, by the mappings of /proc/self/smaps.
struct ResidentParts {
    // `Kinds` comes last, as the number of kinds that sizes both arrays; a new kind goes before
    // it, with its name at the same place in `Names`.
    enum Kind { Heap, ScriptHeap, Program, QtLibraries, OtherLibraries, GraphicsDrivers, Fonts, OtherFiles, Kinds };
    static constexpr std::array<const char*, Kinds> Names{"heap",           "QML's script heap", "the program",
                                                          "Qt's libraries", "other libraries",   "graphics drivers",
                                                          "fonts",          "other files"};

    std::array<long, Kinds> Kilobytes{};
    /// The libraries mapped, Qt's and others'.
    int Libraries = 0;

    // The first match wins, so narrow tests precede wide ones: libQt6Gui.so would also pass the
    // ".so" test.
    static Kind KindOf(const std::string& path, const std::string& program) {
        const auto has = [&](const char* part) { return path.find(part) != std::string::npos; };
        // Anonymous mappings have no path, and the kernel's own labels are in brackets, so [stack]
        // counts as heap too.
        if (path.empty() || path.front() == '[')
            return Heap;
        if (has("JSGCHeap"))
            return ScriptHeap;
        if (path == program)
            return Program;
        if (has(".ttf") || has(".ttc") || has(".otf") || has("fontconfig"))
            return Fonts;
        if (has("/dri/") || has("libLLVM") || has("libGL") || has("libEGL") || has("libgbm") || has("libdrm") ||
            has("libglapi") || has("libvulkan"))
            return GraphicsDrivers;
        if (has("libQt6") || has("/qt6/"))
            return QtLibraries;
        if (has(".so"))
            return OtherLibraries;
        return OtherFiles;
    }

    static ResidentParts OfThisProcess() {
        std::array<char, 4096> program{};
        const ssize_t length = readlink("/proc/self/exe", program.data(), program.size() - 1);
        // readlink adds no terminator, so the length bounds the string; on failure it is -1 and
        // the path stays empty.
        const std::string programPath(program.data(), length > 0 ? length : 0);
        ResidentParts parts;
        std::set<std::string> libraries;
        std::ifstream smaps("/proc/self/smaps");
        std::string line;
        std::string path;
        while (std::getline(smaps, line)) {
            std::istringstream fields(line);
            std::string first;
            fields >> first;
            if (first == "Rss:") {
                long kilobytes = 0;
                fields >> kilobytes;
                parts.Kilobytes[KindOf(path, programPath)] += kilobytes;
            } else if (first.find('-') != std::string::npos && first.back() != ':') {
                // A header starts with an address range such as 7f10-7f20, while the lines of
                // figures start with a name and a colon.
                std::string skipped;
                fields >> skipped >> skipped >> skipped >> skipped; // rights, offset, device, inode
                // Without this, a mapping with no path would keep the one before it, as getline
                // leaves the string alone when the line has run out.
                path.clear();
                std::getline(fields >> std::ws, path);
                // A library is usually mapped in several pieces, which the set counts once.
                if (path.find(".so") != std::string::npos)
                    libraries.insert(path);
            }
        }
        parts.Libraries = static_cast<int>(libraries.size());
        return parts;
    }

    /// "| <what> | <MB of each kind> | <total> | <libraries> |", in the order of `Names`.
    [[nodiscard]] std::string Row(const char* what) const {
        std::string row = std::string("| ") + what;
        long total = 0;
        for (const long kilobytes : Kilobytes) {
            std::array<char, 32> cell{};
            std::snprintf(cell.data(), cell.size(), " | %.1f", static_cast<double>(kilobytes) / 1024);
            row += cell.data();
            // Summed before rounding, so the cells may not add up to the total: two of 52 kB print
            // as 0.1 each, and their total also as 0.1.
            total += kilobytes;
        }
        std::array<char, 48> end{};
        std::snprintf(end.data(), end.size(), " | %.1f | %d |", static_cast<double>(total) / 1024, Libraries);
        return row + end.data();
    }
};
