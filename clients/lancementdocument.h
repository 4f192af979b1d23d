#pragma once

#include <QString>

class ProgramStarter;

// Opens a document with the program part of a command line, as the program lookup gives it,
// never through a shell.
class LancementDocument {
  public:
    // Starts `programme` with the document path as its last argument. A program text that
    // names an existing file as a whole (a path with blanks, as the program dialog returns it)
    // is started as that file; any other text is split into words as a shell would split them,
    // its first word being the program. The document path is one argument whatever it holds.
    // An empty program starts nothing: a document is never run as a program. False when nothing
    // was started.
    static bool lance(ProgramStarter& starter, const QString& programme, const QString& document);
};
