// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename_problem_text.h"

#include "error_text.h"
#include "path_parts.h"
#include "qt_text.h"

// Words one rename problem around the file name at the end of its path; the folder is left out.
QString renameProblemText(const RenameProblem& problem)
{
    const QString name = fromNativePath(fileNamePart(problem.path));
    switch (problem.kind) {
    case RenameProblemKind::SameNewName:
        return QStringLiteral("même nouveau nom que « %1 »").arg(name);
    case RenameProblemKind::NameTaken:
        return QStringLiteral("le nom « %1 » est déjà pris par un autre fichier").arg(name);
    case RenameProblemKind::Missing:
        return QStringLiteral("« %1 » n'est plus ce fichier, ou n'est plus là").arg(name);
    case RenameProblemKind::LinksRefused:
        return QStringLiteral("le système de fichiers refuse de renommer « %1 » sans risquer d'écraser un autre "
                              "fichier")
            .arg(name);
    // The only kind that uses ioCode, worded by ioErrorText. Both values go in through one arg
    // call, so a file name containing "%2" is shown as it is.
    case RenameProblemKind::Failed:
        return QStringLiteral("« %1 » : %2").arg(name, ioErrorText(problem.ioCode));
    }
    return {};
}
