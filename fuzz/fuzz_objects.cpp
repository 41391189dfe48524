// Every object decoder on arbitrary bytes: the first byte picks the decoder, the rest is its
// input. Decoders refuse what they cannot read; they must never crash or read past the end.
#include "communication/menu_item.h"
#include "communication/storable.h"
#include "storage/node.h"
#include "storage/node_value.h"
#include "storage/search_criteria.h"
#include "wire/byte_sink.h"
#include "wire/byte_stream.h"
#include "wire/communication_secret.h"
#include "wire/plugin_information.h"
#include "wire/serialized_exception.h"
#include "wire/tolvex_url.h"

#include <cstddef>
#include <cstdint>

using namespace tolvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An empty input has no selector byte, so data[0] must not be read.
    if (size == 0)
        return 0;
    // The decoder's input is everything after the selector; a one-byte input gives it an empty
    // stream.
    ByteStream stream(QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)));
    // The re-encoded bytes are never checked: writing them only drives each encoder over whatever
    // its decoder accepted.
    ByteSink sink;
    try {
        // Values 0 to 9 pick a named type and 10 falls to the generic reader; selector 21 gives 21
        // % 11 = 10.
        switch (data[0] % 11) {
        case 0:
            TolvexUrl::fromByteArrayStream(stream).toByteArrayStream(sink);
            break;
        case 1:
            PluginInformation::fromByteArrayStream(stream).toByteArrayStream(sink);
            break;
        case 2:
            CommunicationSecret::fromByteArrayStream(stream).toByteArrayStream(sink);
            break;
        case 3:
            MenuItem::fromByteArrayStream(stream).toByteArrayStream(sink);
            break;
        case 4:
            StorableString::fromByteArrayStream(stream).toByteArrayStream(sink);
            break;
        case 5: {
            // The map is filled in place through readFrom, so it is built empty first.
            StorableHashMap map;
            map.readFrom(stream);
            map.toByteArrayStream(sink);
            break;
        }
        case 6: {
            // Its text form is made as well, so the formatting also runs on decoded data.
            const SerializedException error = SerializedException::fromByteArrayStream(stream);
            (void)error.toString();
            error.toByteArrayStream(sink);
            break;
        }
        case 7: {
            // As above, the text form runs on the decoded node before it is encoded.
            const Node node = Node::fromByteArrayStream(stream);
            (void)node.toString();
            node.toByteArrayStream(sink);
            break;
        }
        case 8: {
            const NodeValue value = NodeValue::fromByteArrayStream(stream);
            (void)value.toString();
            value.toByteArrayStream(sink);
            break;
        }
        case 9:
            SearchCriteria::fromByteArrayStream(stream).toByteArrayStream(sink);
            break;
        default:
            // The generic reader picks the type from the stream itself, and writeStorable encodes
            // whatever it returned.
            writeStorable(sink, readObject(stream));
            break;
        }
    } catch (const std::exception &) {
        // Refused with its error.
    }
    // Every input, accepted or refused, returns 0, as libFuzzer expects.
    return 0;
}
