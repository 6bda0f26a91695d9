#pragma once
// The text of the store's documents: UTF-8 without byte-order mark, beginning with
// <?xml version="1.0" encoding="UTF-8"?>, one element per line indented by two blanks,
// attributes in the order they were added. Inside attribute values the characters " & ' < >
// are written as the numeric references &#34; &#38; &#39; &#60; &#62;, and tab, line feed and
// carriage return as &#9; &#10; &#13;, so every value reads back exactly. The text is always
// valid UTF-8: an invalid byte is written as U+FFFD, and the other control characters (which
// XML cannot hold) are left out.

#include <string>
#include <string_view>

#include <pugixml.hpp>

class EscritorXML {
public:
    static std::string Escrever(const pugi::xml_document& documento);
    // An attribute value or text with the references above.
    static std::string Escapar(const std::string& texto, bool atributo);
    // The same, appended to `saida`.
    static void EscaparEm(std::string_view texto, bool atributo, std::string& saida);
};
