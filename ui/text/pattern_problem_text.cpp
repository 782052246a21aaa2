// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern_problem_text.h"

namespace {

// The code at the problem's place: the percent sign and what follows it.
QString codeAt(std::size_t position, std::string_view pattern)
{
    // Past the end there is no code to show, and substr would throw for a position beyond the
    // size.
    if (position >= pattern.size())
        return {};
    // Decoded before it is cut, so that "%é" keeps its whole letter, which takes two bytes in
    // UTF-8.
    return QString::fromUtf8(pattern.substr(position)).left(2);
}

} // namespace

QString patternProblemText(const PatternProblem& problem, std::string_view pattern)
{
    switch (problem.error) {
    case PatternError::NoCode:
        return QStringLiteral("Le modèle ne contient aucun code : %t, %a, %b, %y, %n, %c ou %g");
    case PatternError::UnknownCode:
        // arg replaces only a percent sign followed by a number, so the "%%" and the lone "%" of
        // the sentence stay as written.
        return QStringLiteral("« %1 » n'est pas un code (écrire %% pour un signe %)").arg(codeAt(problem.position, pattern));
    case PatternError::LonePercent:
        return QStringLiteral("Le signe % final n'est suivi d'aucun code (écrire %% pour un signe %)");
    case PatternError::CodesSideBySide:
        return QStringLiteral("Le code %1 suit un autre code sans texte entre eux : rien dans le nom ne dit où l'un "
                              "finit")
            .arg(codeAt(problem.position, pattern));
    case PatternError::RepeatedCode:
        return QStringLiteral("Le code %1 apparaît deux fois").arg(codeAt(problem.position, pattern));
    }
    return {};
}
