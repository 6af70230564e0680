import QtQuick
import Nimbra.Framework

// The progressive jackpot, in the top bar.
JackpotPill { objectName: "jackpotMeter"; amountName: "jackpotAmount" }
