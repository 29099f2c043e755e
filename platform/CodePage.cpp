#include "CodePage.h"

#include <algorithm>
#include <array>
#include <iconv.h>
#include <memory>
#include <QList>
#include <string>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace platform {
namespace {

const char* const Utf8 = "UTF-8";

const char* iconvName(CodePage page) {
    return page == CodePage::Ansi ? "WINDOWS-1252" : "CP850";
}

// One open iconv conversion. Opening costs far more than converting a short
// name, and league files hold many, so each thread keeps its conversions open.
class Conversion {
public:
    Conversion(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Conversion() {
        if (valid())
            iconv_close(cd_);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t descriptor() const { return cd_; }

private:
    iconv_t cd_;
};

const Conversion& conversion(CodePage page, bool toUtf8) {
    thread_local const Conversion ansiIn(Utf8, iconvName(CodePage::Ansi));
    thread_local const Conversion ansiOut(iconvName(CodePage::Ansi), Utf8);
    thread_local const Conversion oemIn(Utf8, iconvName(CodePage::Oem));
    thread_local const Conversion oemOut(iconvName(CodePage::Oem), Utf8);
    if (page == CodePage::Ansi)
        return toUtf8 ? ansiIn : ansiOut;
    return toUtf8 ? oemIn : oemOut;
}

// Converts one character at a time so that a character the target cannot
// hold is replaced instead of ending the conversion.
std::string convert(std::string_view input, const Conversion& converter,
                    std::string_view replacement, std::size_t inputCharBytes) {
    std::string output;
    if (!converter.valid())
        return output;
    const iconv_t cd = converter.descriptor();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    output.reserve(input.size() * 2);
    char buffer[16];
    std::size_t position = 0;
    while (position < input.size()) {
        char* in = const_cast<char*>(input.data() + position);
        std::size_t inLeft = input.size() - position;
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        // One input character: a UTF-8 sequence or a single byte.
        std::size_t charBytes = inputCharBytes;
        if (inputCharBytes == 0) {
            const auto lead = static_cast<unsigned char>(input[position]);
            charBytes = lead < 0x80    ? 1
                        : lead >= 0xF0 ? 4
                        : lead >= 0xE0 ? 3
                        : lead >= 0xC0 ? 2
                                       : 1;
        }
        inLeft = std::min(inLeft, charBytes);
        const std::size_t taken = inLeft;
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            output.append(replacement);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else {
            output.append(buffer, sizeof buffer - outLeft);
        }
        position += taken;
    }
    return output;
}

// Both pages hold one character per byte and every byte converts on its
// own, so the 256 characters of a page are converted once and looked up.
using PageCharacters = std::array<QString, 256>;

PageCharacters pageCharacters(CodePage page) {
    PageCharacters characters;
    for (std::size_t byte = 0; byte < characters.size(); ++byte) {
        const char single = static_cast<char>(byte);
        const std::string utf8 =
            convert(std::string_view(&single, 1), conversion(page, true), "\xEF\xBF\xBD", 1);
        characters[byte] = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }
    return characters;
}

const PageCharacters& charactersOf(CodePage page) {
    static const PageCharacters ansi = pageCharacters(CodePage::Ansi);
    static const PageCharacters oem = pageCharacters(CodePage::Oem);
    return page == CodePage::Ansi ? ansi : oem;
}

std::unique_ptr<icu::Transliterator> transliterator(const char* id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
        icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
}

QString fromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Whether the page has a byte for the character (one code point).
bool holds(char32_t character, CodePage page) {
    if (character < 0x80)
        return true;
    if (character > 0xFFFF || character == 0xFFFD)
        return false;
    const PageCharacters& characters = charactersOf(page);
    const QString single(QChar(static_cast<char16_t>(character)));
    return std::find(characters.cbegin(), characters.cend(), single) != characters.cend();
}

} // namespace

QString unheldCharacters(const QString& text, CodePage page) {
    QString unheld;
    for (const char32_t character : text.toUcs4()) {
        const QString shown = QString::fromUcs4(&character, 1);
        if (!holds(character, page) && !unheld.contains(shown))
            unheld += shown;
    }
    return unheld;
}

namespace {

// The run of characters the page lacks in Latin letters: its transliteration
// where the page holds every letter of it ("Olympiakós"), else the plain
// letters of it ("bei jing guo an", not a run keeping some of its marks and
// losing others), without what still has no form the page holds.
QString latinForm(const QString& run, CodePage page) {
    thread_local const std::unique_ptr<icu::Transliterator> toLatin = transliterator("Any-Latin");
    thread_local const std::unique_ptr<icu::Transliterator> toAscii = transliterator("Latin-ASCII");
    icu::UnicodeString latin(reinterpret_cast<const UChar*>(run.utf16()),
                             static_cast<std::int32_t>(run.size()));
    if (toLatin)
        toLatin->transliterate(latin);
    QString form = fromIcu(latin);
    if (unheldCharacters(form, page).isEmpty())
        return form;
    if (toAscii)
        toAscii->transliterate(latin);
    form.clear();
    for (const char32_t character : fromIcu(latin).toUcs4())
        if (holds(character, page))
            form += QString::fromUcs4(&character, 1);
    return form;
}

} // namespace

QString heldPart(const QString& text, CodePage page) {
    QString held;
    // Whether the Latin form last added asks for a blank before a letter or
    // digit that follows it.
    bool blankAfter = false;
    const auto add = [&](const QString& part, bool separated) {
        if (part.isEmpty())
            return;
        const auto wordCharacter = [](QChar c) { return c.isLetterOrNumber(); };
        if ((separated && !held.isEmpty() && wordCharacter(held.back())) ||
            (blankAfter && wordCharacter(part.front())))
            held += u' ';
        held += part;
        blankAfter = separated;
    };
    const QList<uint> ucs4 = text.toUcs4();
    const std::u32string characters(ucs4.begin(), ucs4.end());
    for (std::size_t i = 0; i < characters.size();) {
        if (holds(characters[i], page)) {
            add(QString::fromUcs4(&characters[i], 1), false);
            ++i;
            continue;
        }
        std::size_t end = i;
        bool ideographs = false;
        while (end < characters.size() && !holds(characters[end], page)) {
            ideographs = ideographs || QChar::script(characters[end]) == QChar::Script_Han;
            ++end;
        }
        const QString run = QString::fromUcs4(characters.data() + i, qsizetype(end - i));
        const QString latin = latinForm(run, page);
        // A script written without blanks between its words reads as
        // syllables apart from its neighbours too: "FC bei jing".
        add(latin, ideographs || latin.contains(u' '));
        i = end;
    }
    return held;
}

bool isUndefinedInAnsi(char byte) {
    switch (static_cast<unsigned char>(byte)) {
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
        return true;
    default:
        return false;
    }
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

QString fromCodePage(std::string_view bytes, CodePage page) {
    const PageCharacters& characters = charactersOf(page);
    if (!bytes.empty() && isAscii(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Empty, not null, as the conversion of an empty text always was.
    QString text = QString::fromUtf8("", 0);
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text += characters[static_cast<unsigned char>(byte)];
    return text;
}

std::string toCodePage(const QString& text, CodePage page) {
    if (isAscii(text)) {
        std::string ascii(static_cast<std::size_t>(text.size()), '\0');
        std::transform(text.begin(), text.end(), ascii.begin(),
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        return ascii;
    }
    const QByteArray utf8 = text.toUtf8();
    return convert(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                   conversion(page, false), "?", 0);
}

} // namespace platform
