#pragma once

#include "net/RtfReader.h"

class QTextDocument;

// Puts read rich text into a text document with its formatting.
void fillTextDocument(QTextDocument& document, const QList<RtfParagraph>& paragraphs);
