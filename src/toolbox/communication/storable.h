// The values a StorableHashMap holds and the reader that picks a value's type from its opening
// identifier.
#pragma once

#include "communication/menu_item.h"
#include "wire/plugin_information.h"
#include "wire/tolvex_url.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace tolvex {

class StorableHashMap;

struct StorableString {
    QString value;
    friend bool operator==(const StorableString &, const StorableString &) = default;
    void toByteArrayStream(ByteSink &sink) const;
    static StorableString fromByteArrayStream(ByteStream &stream);
};

using Storable = std::variant<StorableString, TolvexUrl, PluginInformation, MenuItem, std::shared_ptr<StorableHashMap>>;

void writeStorable(ByteSink &sink, const Storable &value);
// Dispatches on bytes 8 to 15 of the stream, which it leaves untouched for the chosen reader.
Storable readObject(ByteStream &stream);

// Keeps insertion order; a key put again replaces its value in place.
class StorableHashMap {
public:
    void put(Storable key, Storable value);
    [[nodiscard]] const Storable *get(const Storable &key) const;
    bool remove(const Storable &key);
    void clear() { m_entries.clear(); }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] const QList<std::pair<Storable, Storable>> &entries() const { return m_entries; }

    void toByteArrayStream(ByteSink &sink) const;
    // Clears this map first.
    void readFrom(ByteStream &stream) { readAt(stream, 0); }
    void readAt(ByteStream &stream, int depth);

private:
    QList<std::pair<Storable, Storable>> m_entries;
};

bool storableEquals(const Storable &a, const Storable &b);

} // namespace tolvex
