#pragma once

#include <QStringView>

// Counts taken from the page text itself, for the results summary.
struct PageCounts {
    qint64 linesInFile = 0;
    // Lines that hold nothing but the inside of <% %> sections (and blanks):
    // server code the markup check does not look at.
    qint64 linesIgnored = 0;
    qint64 entities = 0;     // &name; &#123; &#x7B;
    qint64 tagNames = 0;     // start tags, <br/> included
    qint64 closingTags = 0;  // </name>
    qint64 serverSections = 0; // <% ... %>
    qint64 htmlComments = 0;   // <!-- ... -->

    bool operator==(const PageCounts&) const = default;
};

// Scans the page as a browser's tokenizer would, loosely: comments, <% %>
// sections, declarations and the text of <script> and <style> hold no tags or
// entities; an unclosed comment or section runs to the end of the page. Lines
// end in CR LF, LF or CR; a last line without a break counts.
PageCounts scanPage(QStringView text);
