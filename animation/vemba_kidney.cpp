#include "animation/vemba_kidney.h"

// Every field starts unset and pic starts empty; Form_Activate fills them.
VembaKidney::VembaKidney(WindowServices& window, const PictureHolders& holders,
                         const PaceCounter& counter)
    : window_(window), holders_(holders), counter_(counter) {}
