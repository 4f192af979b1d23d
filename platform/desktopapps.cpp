#include "platform/desktopapps.h"

#include <QLibrary>

namespace {

// GIO is loaded on the first lookup rather than linked: it and the libraries it pulls in would
// otherwise cost every start of the program time and memory for a question asked only when a
// document is opened.
struct Gio {
    using ContentTypeGuess = char* (*)(const char*, const unsigned char*, std::size_t, int*);
    using DefaultForType = void* (*)(const char*, int);
    using GetId = const char* (*)(void*);
    using DesktopAppInfoNew = void* (*)(const char*);
    using GetCommandline = const char* (*)(void*);
    using Free = void (*)(void*);

    ContentTypeGuess contentTypeGuess = nullptr;
    DefaultForType defaultForType = nullptr;
    GetId getId = nullptr;
    DesktopAppInfoNew desktopAppInfoNew = nullptr;
    GetCommandline getCommandline = nullptr;
    Free free = nullptr;
    Free objectUnref = nullptr;

    bool ready() const {
        return contentTypeGuess && defaultForType && getId && desktopAppInfoNew && getCommandline &&
               free && objectUnref;
    }
};

const Gio* gio() {
    static const Gio loaded = [] {
        Gio g;
        QLibrary library(QStringLiteral("gio-2.0"), 0);
        if (!library.load())
            return g;
        // The symbols of GLib and GObject are found through GIO, which depends on them.
        g.contentTypeGuess =
            reinterpret_cast<Gio::ContentTypeGuess>(library.resolve("g_content_type_guess"));
        g.defaultForType = reinterpret_cast<Gio::DefaultForType>(
            library.resolve("g_app_info_get_default_for_type"));
        g.getId = reinterpret_cast<Gio::GetId>(library.resolve("g_app_info_get_id"));
        g.desktopAppInfoNew =
            reinterpret_cast<Gio::DesktopAppInfoNew>(library.resolve("g_desktop_app_info_new"));
        g.getCommandline =
            reinterpret_cast<Gio::GetCommandline>(library.resolve("g_app_info_get_commandline"));
        g.free = reinterpret_cast<Gio::Free>(library.resolve("g_free"));
        g.objectUnref = reinterpret_cast<Gio::Free>(library.resolve("g_object_unref"));
        return g;
    }();
    return loaded.ready() ? &loaded : nullptr;
}

// Owns a GLib string or a GObject for the length of one lookup.
class Owned {
  public:
    Owned(void* pointer, Gio::Free release) : pointer_(pointer), release_(release) {}
    ~Owned() {
        if (pointer_)
            release_(pointer_);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    void* get() const { return pointer_; }

  private:
    void* pointer_;
    Gio::Free release_;
};

} // namespace

std::optional<QString> DesktopApps::defaultApplication(const QString& extension) {
    const Gio* g = gio();
    const QString trimmed = extension.trimmed();
    if (!g || trimmed.isEmpty())
        return std::nullopt;
    // A name made of the extension alone: "x.tar.gz" for ".tar.gz".
    const QByteArray name = QStringLiteral("x%1").arg(trimmed).toUtf8();
    int uncertain = 0;
    const Owned type(g->contentTypeGuess(name.constData(), nullptr, 0, &uncertain), g->free);
    if (!type.get() || uncertain)
        return std::nullopt;
    const Owned app(g->defaultForType(static_cast<const char*>(type.get()), 0), g->objectUnref);
    if (!app.get())
        return std::nullopt;
    const char* id = g->getId(app.get());
    if (!id || !*id)
        return std::nullopt;
    return QString::fromUtf8(id);
}

std::optional<QString> DesktopApps::commandLine(const QString& desktopId) {
    const Gio* g = gio();
    const QString trimmed = desktopId.trimmed();
    if (!g || trimmed.isEmpty())
        return std::nullopt;
    const QByteArray id = trimmed.toUtf8();
    const Owned app(g->desktopAppInfoNew(id.constData()), g->objectUnref);
    if (!app.get())
        return std::nullopt;
    const char* exec = g->getCommandline(app.get());
    if (!exec)
        return std::nullopt;
    return withWindowsArgument(QString::fromUtf8(exec));
}

QString DesktopApps::withWindowsArgument(const QString& exec) {
    QString out;
    out.reserve(exec.size());
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] != QLatin1Char('%') || i + 1 >= exec.size()) {
            out += exec[i];
            continue;
        }
        const QChar code = exec[++i];
        if (code == QLatin1Char('%'))
            out += QLatin1Char('%');
        else if (QStringLiteral("fFuU").contains(code))
            out += QStringLiteral("\"%1\"");
        // Every other field code (%i %c %k and the deprecated ones) is left out.
    }
    return out;
}
