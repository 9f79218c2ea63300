/*
 * Text is decoded, control characters become spaces, and a fresh Wrapper lays the result out at
 * one font size after another, from the wanted size down. A Wrapper serves for one size: it fills
 * its layout word by word and remembers whether it had to split a word, which helps decide whether
 * that size is accepted.
 */
#include "Ui/TextLayout.h"

#include <algorithm>

#include "Core/Text.h"

namespace salita {
namespace {

constexpr float SmallestSize = 5;
constexpr float SizeForBreakingWords = 24;  // above this, shrinking looks better than a word split in two

/// Wraps one text at one size.
class Wrapper {
public:
    // A space is measured between two letters, as what it adds to their width.
    Wrapper(Font font, float lineWidth) : width(lineWidth), space(font.Width("n n") - font.Width("nn")) {
        layout.font = font;
    }

    TextLayout Wrap(std::u32string_view text) {
        layout.lines.emplace_back();
        // Running up to and including text.size() gives empty text, or text after a final line
        // break, its own pass with an empty word.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find_first_of(U" \n", start), text.size());
            AddWord(text.substr(start, end - start), static_cast<int>(start));
            if (end < text.size() && text[end] == '\n') NewLine(static_cast<int>(end) + 1);
            start = end + 1;
        }
        return layout;
    }

    bool BrokeAWord() const { return brokeAWord; }

private:
    void NewLine(int firstCharacter) { layout.lines.push_back({.firstCharacter = firstCharacter}); }

    void Append(const std::string& piece, float pieceWidth) {
        layout.lines.back().text += piece;
        layout.lines.back().width += pieceWidth;
    }

    void AddWord(std::u32string_view characters, int position) {
        const std::string word = Encode(characters);
        const float wordWidth = layout.font.Width(word);
        // True once anything, even a lone space, precedes the word on its line. The second space
        // in "a  b" comes here as an empty word and is kept as " ".
        if (position > layout.lines.back().firstCharacter) {
            if (layout.lines.back().width + space + wordWidth <= width) return Append(" " + word, space + wordWidth);
            // A space that no longer fits is dropped, so it does not open the next line.
            if (word.empty()) return;
            NewLine(position);
        }
        if (wordWidth <= width) return Append(word, wordWidth);

        brokeAWord = true;
        for (const char32_t character : characters) {
            const std::string letter = Encode({&character, 1});
            const float letterWidth = layout.font.Width(letter);
            // Without the test for a width above 0, a letter wider than the box would leave an
            // empty line before it.
            if (layout.lines.back().width > 0 && layout.lines.back().width + letterWidth > width) NewLine(position);
            Append(letter, letterWidth);
            ++position;
        }
    }

    float width;
    float space;
    bool brokeAWord = false;
    TextLayout layout;
};

}  // namespace

TextLayout TextLayout::Fit(std::string_view text, Font wanted, Vec2 box) {
    auto characters = Decode(text);
    const auto isControl = [](char32_t c) { return c != '\n' && (c < ' ' || c == 0x7f); };
    // One character replaces one character, so firstCharacter still counts in the decoded text.
    std::replace_if(characters.begin(), characters.end(), isControl, U' ');

    // Whole sizes cannot step over 24: 28, 26, 24, 23, or 27, 25, 24, 23.
    for (Font font = wanted;; font.size -= font.size > SizeForBreakingWords + 1 ? 2 : 1) {
        Wrapper wrapper(font, box.x);
        TextLayout layout = wrapper.Wrap(characters);
        layout.fits = layout.Height() <= box.y + 1;
        // This ends the loop even for a text that does not fit, which then goes out with `fits`
        // false.
        if (font.size <= SmallestSize) return layout;
        if (layout.fits && (!wrapper.BrokeAWord() || font.size <= SizeForBreakingWords)) return layout;
    }
}

}  // namespace salita
