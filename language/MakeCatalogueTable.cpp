// Build tool: compiles the finished translations of a Qt Linguist catalogue
// into a sorted C++ table (CompiledCatalogue.h), so a program can word texts
// without loading Qt. Usage: make_catalogue_table IN.ts OUT.cpp
#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Entry {
    std::string context, source, translation;
    bool operator<(const Entry& other) const {
        return std::tie(context, source) < std::tie(other.context, other.source);
    }
};

// A C++ string literal of UTF-8 bytes: printable ASCII as it is, every other
// byte as an octal escape (which, unlike \x, cannot run into the next digit).
std::string Literal(const std::string& text) {
    std::string literal = "\"";
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
            literal += static_cast<char>(c);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            literal += escape;
        }
    }
    return literal + "\"";
}

// The finished, singular translations of the catalogue (a plural form needs
// its count, which only Qt's own lookup has).
bool ReadCatalogue(QFile& file, std::vector<Entry>& entries) {
    QXmlStreamReader xml(&file);
    std::string context;
    Entry entry;
    bool usable = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (name == QLatin1String("message")) {
            entry = {context, {}, {}};
            usable = xml.attributes().value(QLatin1String("numerus")) != QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText().toStdString();
        } else if (name == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            entry.translation =
                xml.readElementText(QXmlStreamReader::SkipChildElements).toStdString();
            if (usable && finished && !entry.translation.empty())
                entries.push_back(entry);
        }
    }
    return !xml.hasError();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make_catalogue_table IN.ts OUT.cpp\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    std::vector<Entry> entries;
    if (!in.open(QIODevice::ReadOnly) || !ReadCatalogue(in, entries)) {
        std::fprintf(stderr, "make_catalogue_table: cannot read %s\n", argv[1]);
        return 1;
    }
    std::sort(entries.begin(), entries.end());
    std::string text =
        "// Generated from the translation catalogue by make_catalogue_table: do not edit.\n"
        "#include \"CompiledCatalogue.h\"\n\n"
        "extern const CatalogueEntry kEnglishCatalogue[] = {\n";
    for (const Entry& entry : entries) {
        text += "    {" + Literal(entry.context) + ", " + Literal(entry.source) + ",\n     " +
                Literal(entry.translation) + "},\n";
    }
    text +=
        "};\nextern const size_t kEnglishCatalogueSize = " + std::to_string(entries.size()) + ";\n";
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        std::fprintf(stderr, "make_catalogue_table: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
