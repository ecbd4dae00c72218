#include "formats/LayerColours.h"

TLayerColour ColourOf(TLayerRole role)
{
    switch (role) {
    case TLayerRole::Cut:
        return {1, QByteArrayLiteral("#ff0000")};
    case TLayerRole::Mark:
        return {5, QByteArrayLiteral("#0000ff")};
    case TLayerRole::Text:
        break;
    }
    return {3, QByteArrayLiteral("#00ff00")};
}
