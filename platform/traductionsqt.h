#pragma once

#include <QTranslator>

#include <array>
#include <memory>

// Qt's own texts in French: the buttons of the message boxes, the file and colour dialogs, the
// web page's menu. A French program speaks French whatever the session's locale, so the French
// catalogues are loaded by name, not after the locale. Reading them is cheap (they are mapped,
// not parsed); a catalogue that is not installed leaves those texts in English. Debian 12 has
// no French catalogue of the web engine: the web page's menu then takes its words from a small
// table of our own.
class TraductionsQt {
  public:
    // Installs the catalogues in the running application, until destroyed.
    TraductionsQt();
    ~TraductionsQt();
    TraductionsQt(const TraductionsQt&) = delete;
    TraductionsQt& operator=(const TraductionsQt&) = delete;

    // Whether the base catalogue (buttons and dialogs) was found.
    bool base() const { return base_; }

  private:
    std::unique_ptr<QTranslator> menuWeb_;
    std::array<QTranslator, 2> catalogues_;
    std::array<bool, 2> installes_{};
    bool base_ = false;
};
