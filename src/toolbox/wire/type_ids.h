// The identifier that opens (and, for most types, closes) each serialised object.
#pragma once

#include <QtGlobal>

namespace tolvex::TypeId {

inline constexpr qint64 message = 143287432LL;
inline constexpr qint64 tolvexUrl = 32411423LL;
inline constexpr qint64 pluginInformation = 48032940912340LL;
inline constexpr qint64 communicationSecret = 8901230LL;
inline constexpr qint64 menuItem = 481231212LL;
inline constexpr qint64 storableString = 142224912322198374LL;
inline constexpr qint64 storableHashMap = 14231491232LL;
inline constexpr qint64 serializedException = 721364991234LL;
inline constexpr qint64 node = 11239348938LL;
inline constexpr qint64 nodeValue = 871283188LL;
inline constexpr qint64 searchCriteria = 87128319541LL;

} // namespace tolvex::TypeId
