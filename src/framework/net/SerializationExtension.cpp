#include "framework/net/SerializationExtension.h"

#include <QStringList>

namespace Nimbra::SerializationExtension {

void WriteSmallArray(std::vector<float> data, Wire::Writer& writer) {
    writer(Wire::ByteCounted(data));
}

std::vector<float> ReadSmallArray(Wire::Reader& reader) {
    std::vector<float> data;
    reader(Wire::ByteCounted(data));
    return data;
}

QString ToReadableString(const StringDictionary& dictionary) {
    if (dictionary.empty())
        return "[none]";
    QStringList pairs;
    for (const auto& [key, value] : dictionary)
        pairs.append(key + " : " + value);
    return '[' + pairs.join("; ") + ']';
}

} // namespace Nimbra::SerializationExtension
