#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <vector>

// The order of the lists a user reads (clients, matters, the browser's tree and documents):
// the French collation, accented capitals among their letters ("Écritures" before "Zèbre").
// Only the order changes; the names stay as they are stored.
class OrdreFrancais {
  public:
    // This thread's collator.
    static const QCollator& collateur();

    static bool avant(const QString& a, const QString& b);

    // Sorts the elements by the text that `texte` gives of each, each text made once. Texts
    // that collate alike keep a fixed order (by their characters).
    template <typename T, typename Texte> static void trie(std::vector<T>& elements, Texte texte) {
        std::vector<QString> textes;
        textes.reserve(elements.size());
        for (const T& e : elements)
            textes.push_back(texte(e));
        const std::vector<std::size_t> ordre = rangs(textes);
        std::vector<T> tries;
        tries.reserve(elements.size());
        for (std::size_t i : ordre)
            tries.push_back(std::move(elements[i]));
        elements = std::move(tries);
    }
    static void trie(QStringList& noms);

  private:
    // The indices of the texts in their order.
    static std::vector<std::size_t> rangs(const std::vector<QString>& textes);
};
