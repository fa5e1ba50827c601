#pragma once
// The years the calendar takes: whole years of the Gregorian calendar, as far as the date handling
// of the month views and the holiday computation reaches. The settings reader checks the stored
// calendar year against them as the calendar's year box does.

constexpr int KleinstesZedazorijahr = 1583;
constexpr int GroesstesZedazorijahr = 9999;
