#pragma once

#include "Cnode.h"

namespace orva
{

class Cfxpar;
class Cparam;

/** One effect slot /fx/1../fx/4: its effect type, its insert switch and the
    64 parameters whose meaning the type decides. */
class Cfxunit : public Cnode
{
public:
    static constexpr int count = 4;
    static constexpr int parameterCount = 64;
    static constexpr int typeCount = 61;
    static constexpr int typeIdBase = 100;

    /** The effect type words in type-value order, as the mixer names them. */
    static constexpr const char* typeWords[typeCount] = {
        "HALL", "AMBI", "RPLT", "ROOM", "CHAM", "PLAT", "VREV", "VRM", "GATE", "RVRS",
        "DLY", "3TAP", "4TAP", "CRS", "FLNG", "PHAS", "DIMC", "FILT", "ROTA", "PAN",
        "SUB", "D/RV", "CR/R", "FL/R", "D/CR", "D/FL", "MODD", "GEQ2", "GEQ", "TEQ2",
        "TEQ", "DES2", "DES", "P1A", "P1A2", "PQ5", "PQ5S", "WAVD", "LIM", "CMB",
        "CMB2", "FAC", "FAC1M", "FAC2", "LEC", "LEC2", "ULC", "ULC2", "ENH2", "ENH",
        "EXC2", "EXC", "IMG", "EDI", "SON", "AMP2", "AMP", "DRV2", "DRV", "PIT2",
        "PIT"
    };

    explicit Cfxunit (int unitIndex);

    void childChanged (int childId) override;

    /** Called when the slot's effect type changed. The parameters keep their
        current definitions until the effect type table exists to reshape
        them from. */
    void effectTypeChanged() noexcept {}

    Cparam* type = nullptr;   // id 100 + slot index
    Cparam* insert = nullptr; // id slot index
    Cnode* par = nullptr;
    Cfxpar* pars[parameterCount] {};
};

} // namespace orva
