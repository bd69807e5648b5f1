#pragma once

// The decimal separator of the regional settings, as the project file and
// the number edits write it: ',' or '.', ',' for any other.
char DecimaalTeken();
