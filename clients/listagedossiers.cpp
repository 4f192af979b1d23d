/*
 * Lists every subfolder below a scanned folder by its bytes, writes that list to a private file
 * one escaped line per path, and reads it back. It keeps the paths below the client's path,
 * relative to it, and orders them as a tree. ordonne puts each folder before what it holds, with
 * brothers in French name order. cheminDeLigne undoes the escaping that ligne applies for the
 * file.
 */
#include "clients/listagedossiers.h"

#include "platform/cheminoctets.h"
#include "platform/fichierprive.h"
#include "platform/ordrefrancais.h"
#include "platform/parcoursdossiers.h"

#include <QHash>

#include <numeric>

namespace {

const QString kNomListage = QStringLiteral("~varnotek.tmp");

} // namespace

QString ListageDossiers::fichierListage() {
    return FichierPrive::chemin(kNomListage);
}

// Backslash, CR and LF are escaped so that a name holding a line break stays on one line. The
// bytes a, LF, b are written as a, backslash, n, b, followed by CR LF.
QByteArray ListageDossiers::ligne(const QByteArray& chemin) {
    QByteArray sortie;
    sortie.reserve(chemin.size() + 2);
    for (const char c : chemin) {
        switch (c) {
        case '\\':
            sortie += "\\\\";
            break;
        case '\r':
            sortie += "\\r";
            break;
        case '\n':
            sortie += "\\n";
            break;
        default:
            sortie += c;
        }
    }
    sortie += "\r\n";
    return sortie;
}

// A backslash takes the byte after it: r and n become CR and LF, and any other byte is kept as
// itself. A lone backslash at the end is kept.
QByteArray ListageDossiers::cheminDeLigne(const QByteArray& ligne) {
    QByteArray chemin;
    chemin.reserve(ligne.size());
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        if (c != '\\' || i + 1 >= ligne.size()) {
            chemin += c;
            continue;
        }
        const char suivant = ligne[++i];
        chemin += suivant == 'r' ? '\r' : suivant == 'n' ? '\n' : suivant;
    }
    return chemin;
}

void ListageDossiers::ordonne(std::vector<Entree>& entrees) {
    const std::size_t n = entrees.size();
    // Folders are told apart by their bytes: two names may read alike.
    QHash<QByteArray, std::size_t> parChemin;
    parChemin.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i)
        parChemin.insert(entrees[i].octets, i);

    // Each entry's nearest listed holder, and its name below it. The text has a "/" wherever
    // the bytes have one.
    constexpr std::size_t kAucun = static_cast<std::size_t>(-1);
    std::vector<std::size_t> parent(n, kAucun);
    std::vector<QString> noms(n);
    for (std::size_t i = 0; i < n; ++i) {
        const QByteArray& chemin = entrees[i].octets;
        // Cuts at each "/" from the right until a listed path matches. Because barre must stay
        // above 0, a leading "/" never makes the empty prefix a holder. An entry with no match
        // goes under the root.
        qsizetype barre = chemin.lastIndexOf('/');
        while (barre > 0) {
            if (const auto trouve = parChemin.constFind(chemin.left(barre));
                trouve != parChemin.constEnd()) {
                parent[i] = *trouve;
                break;
            }
            barre = chemin.lastIndexOf('/', barre - 1);
        }
        const QString& texte = entrees[i].texte;
        qsizetype debut = 0;
        // Skips as many "/" in the text as the holder's bytes hold, plus one. For bytes "A/B/C"
        // with holder "A", barre is 1 and "A/" holds one slash, so the name is "B/C". Unlisted
        // levels in between therefore stay in the name.
        if (barre > 0) {
            for (qsizetype barres = chemin.left(barre + 1).count('/'); barres > 0; --barres)
                debut = texte.indexOf(QLatin1Char('/'), debut) + 1;
        }
        noms[i] = texte.mid(debut);
    }

    // Brothers in the order of their names: taken in that order, each holder's list of
    // children comes out sorted.
    std::vector<std::size_t> rangs(n);
    std::iota(rangs.begin(), rangs.end(), std::size_t{0});
    OrdreFrancais::trie(rangs, [&noms](std::size_t i) { return noms[i]; });
    // Slot n stands for the root and holds every entry without a listed holder.
    std::vector<std::vector<std::size_t>> enfants(n + 1);
    for (std::size_t i : rangs)
        enfants[parent[i] == kAucun ? n : parent[i]].push_back(i);

    // Each folder, then what it holds.
    std::vector<Entree> ordonnees;
    ordonnees.reserve(n);
    // Depth-first walk without recursion: each pair is a node and the index of its next child. A
    // child is pushed right after it is emitted, so it comes before what it holds. A holder is
    // always a strictly shorter prefix, so there is no cycle and every entry comes out once.
    std::vector<std::pair<std::size_t, std::size_t>> pile{{n, 0}};
    while (!pile.empty()) {
        auto& [noeud, suivant] = pile.back();
        if (suivant == enfants[noeud].size()) {
            pile.pop_back();
            continue;
        }
        const std::size_t enfant = enfants[noeud][suivant++];
        ordonnees.push_back(std::move(entrees[enfant]));
        pile.emplace_back(enfant, 0);
    }
    entrees = std::move(ordonnees);
}

QStringList ListageDossiers::ordonne(const QStringList& chemins) {
    std::vector<Entree> entrees;
    entrees.reserve(static_cast<std::size_t>(chemins.size()));
    for (const QString& c : chemins)
        entrees.push_back({c, CheminOctets::octets(c)});
    ordonne(entrees);
    QStringList sortie;
    sortie.reserve(chemins.size());
    for (Entree& e : entrees)
        sortie << std::move(e.texte);
    return sortie;
}

std::vector<ListageDossiers::Entree> ListageDossiers::AffDir(const QString& dossierAScanner,
                                                             const QString& cheminClient,
                                                             const QString& fichier) {
    const std::vector<QByteArray> trouves =
        ParcoursDossiers::sousDossiers(CheminOctets::octets(dossierAScanner));
    QByteArray contenu;
    for (const QByteArray& chemin : trouves)
        contenu += ligne(chemin);

    std::vector<QByteArray> chemins;
    // When writing or rereading fails, the scanned list is used as it is. Escaped line breaks are
    // two plain bytes, so splitting on LF cuts only at real line ends. Empty lines are dropped.
    if (const auto relu = FichierPrive::ecritPuisRelit(fichier, contenu)) {
        chemins.reserve(trouves.size());
        for (QByteArray l : relu->split('\n')) {
            if (l.endsWith('\r'))
                l.chop(1);
            if (!l.isEmpty())
                chemins.push_back(cheminDeLigne(l));
        }
    } else {
        chemins = trouves;
    }

    const QByteArray prefixe = CheminOctets::octets(cheminClient);
    std::vector<Entree> list1;
    list1.reserve(chemins.size());
    for (const QByteArray& chemin : chemins) {
        // Keeps only paths strictly longer than the client's bytes, made relative. The prefix
        // "/d/Dupont/" with "/d/Dupont/Vente" gives "Vente".
        if (chemin.startsWith(prefixe) && chemin.size() > prefixe.size()) {
            QByteArray relatif = chemin.mid(prefixe.size());
            list1.push_back({CheminOctets::texteDuChemin(relatif), std::move(relatif)});
        }
    }
    ordonne(list1);
    return list1;
}
