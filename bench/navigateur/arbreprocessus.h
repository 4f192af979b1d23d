#pragma once

// What the web benchmarks measure of a program and the processes it started (the web engine
// runs its pages in processes of its own): the memory of the whole tree, and the time since a
// clock started before the program, and so its libraries, were loaded.

#include <dirent.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ArbreProcessus {

struct Memoire {
    long pssKb = 0; // proportional set size: shared pages split between their users
    long rssKb = 0; // resident set size, shared pages counted in each process
    long picKb = 0; // sum of each process's peak resident size
    int processus = 0;
};

inline long champKb(const std::string& fichier, const std::string& nom) {
    std::ifstream in(fichier);
    std::string ligne;
    while (std::getline(in, ligne)) {
        if (ligne.rfind(nom, 0) == 0)
            return std::atol(ligne.c_str() + nom.size());
    }
    return 0;
}

// The process and every process below it, at this moment.
inline Memoire memoire(pid_t racine = getpid()) {
    std::map<pid_t, std::vector<pid_t>> enfants;
    if (DIR* proc = opendir("/proc")) {
        while (dirent* entree = readdir(proc)) {
            const pid_t pid = std::atoi(entree->d_name);
            if (pid <= 0)
                continue;
            std::ifstream stat("/proc/" + std::string(entree->d_name) + "/stat");
            std::string ligne;
            if (!std::getline(stat, ligne))
                continue;
            const std::size_t fin = ligne.rfind(')');
            if (fin == std::string::npos)
                continue;
            std::istringstream reste(ligne.substr(fin + 1));
            std::string etat;
            pid_t parent = 0;
            reste >> etat >> parent;
            enfants[parent].push_back(pid);
        }
        closedir(proc);
    }
    Memoire m;
    std::vector<pid_t> aVoir{racine};
    std::set<pid_t> vus;
    while (!aVoir.empty()) {
        const pid_t pid = aVoir.back();
        aVoir.pop_back();
        if (!vus.insert(pid).second)
            continue;
        const std::string dossier = "/proc/" + std::to_string(pid);
        m.pssKb += champKb(dossier + "/smaps_rollup", "Pss:");
        m.rssKb += champKb(dossier + "/status", "VmRSS:");
        m.picKb += champKb(dossier + "/status", "VmHWM:");
        ++m.processus;
        for (pid_t enfant : enfants[pid])
            aVoir.push_back(enfant);
    }
    return m;
}

// Milliseconds since BENCH_DEPART, the wall-clock time in seconds (bash's EPOCHREALTIME) taken
// before the program was started; -1 without it.
inline double depuisDepart() {
    const char* depart = std::getenv("BENCH_DEPART");
    if (!depart || !*depart)
        return -1;
    timespec maintenant{};
    clock_gettime(CLOCK_REALTIME, &maintenant);
    const double ms = static_cast<double>(maintenant.tv_sec) * 1000.0 +
                      static_cast<double>(maintenant.tv_nsec) / 1e6;
    return ms - std::strtod(depart, nullptr) * 1000.0;
}

} // namespace ArbreProcessus
