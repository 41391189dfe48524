// The message decoder on arbitrary bytes, as the plugin's listener meets them. Whatever it
// reads must encode back to bytes that read as the same message.
#include "wire/byte_stream.h"
#include "wire/message.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tolvex::ByteStream stream(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    try {
        const tolvex::Message message = tolvex::Message::fromByteArray(stream);
        (void)message.payload();
        (void)message.toString();
        tolvex::ByteStream again(message.toBytes());
        if (!(tolvex::Message::fromByteArray(again) == message))
            std::abort();
    } catch (const std::exception &) {
        // Refused with its error: what the decoder is for.
    }
    return 0;
}
