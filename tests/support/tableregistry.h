#pragma once

#include "platform/registry.h"

#include <QMap>

// A registry answered from a table, for tests. Paths match without regard to case.
class TableRegistry : public Registry {
  public:
    void set(const QString& path, const QString& value) { values_.insert(path.toLower(), value); }
    void remove(const QString& path) { values_.remove(path.toLower()); }

    std::optional<QString> regRead(const QString& path) const override {
        const auto it = values_.constFind(path.toLower());
        if (it == values_.constEnd())
            return std::nullopt;
        return *it;
    }

  private:
    QMap<QString, QString> values_;
};
