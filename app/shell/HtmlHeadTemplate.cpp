/*
 * Returns the fixed HTML head template as a string literal, so the view stays valid for the whole
 * run. The %-named placeholders are left for the writers to replace, and the text ends having
 * opened the body.
 */
#include "HtmlHeadTemplate.h"

std::string_view htmlHeadTemplate() {
    return "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 3.2//EN\"><html><head>"
           "<meta http-equiv=\"content-type\" content=\"text/html; charset=%CHARSET\">"
           "<meta name=\"author\" lang=\"%LANG\" content=\"%AUTHOR\">"
           "<meta name=\"Identifier-URL\" content=\"%IDENTIFIER_URL\">"
           "<meta name=\"publisher\" content=\"%PUBLISHER\">"
           "<meta name=\"Copyright\" content=\"%COPYRIGHT\">"
           "<meta name=\"generator\" content=\"%GENERATOR\">"
           "<meta name=\"description\" content=\"%DESCRIPTION\">"
           "<meta name=\"keywords\" lang=\"%LANG\" content=\"%KEYWORDS\">"
           "<title>%TITLE</title>%CSS_STYLE</head><body>";
}
