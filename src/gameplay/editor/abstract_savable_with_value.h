// The savables that show a value on their object (gates and boosters): an operation, a number, a count of
// characters, and a flag telling the editor the object's visuals must be refreshed. Setting any value
// that shows raises the flag; so does creation.
#pragma once

#include <cstddef>
#include <utility>

#include "gameplay/content/content_enums.h"
#include "gameplay/editor/abstract_savable.h"

namespace Virelo {

class AbstractSavableWithValue : public AbstractSavable {
public:
    OperationType GetOperationType() const { return operationType_; }
    void SetOperationType(OperationType value) { Shown(operationType_, value); }
    float GetNumericalValue() const { return numericalValue_; }
    void SetNumericalValue(float value) { Shown(numericalValue_, value); }
    int GetCharactersAmount() const { return charactersAmount_; }
    void SetCharactersAmount(int value) { Shown(charactersAmount_, value); }
    bool GetIsNumerical() const { return isNumerical_; }
    void SetIsNumerical(bool value) { isNumerical_ = value; }
    bool GetNeedToUpdateVisuals() const { return needToUpdateVisuals_; }
    void SetNeedToUpdateVisuals(bool value) { needToUpdateVisuals_ = value; }

protected:
    template <typename T>
    void Shown(T& field, T value) {
        field = std::move(value);
        needToUpdateVisuals_ = true;
    }
    // The values above; the flag is editor state, not a field of the element.
    bool ValuesEqual(const AbstractSavableWithValue& other) const;
    size_t ValuesHash() const;

private:
    OperationType operationType_ = OperationType::Plus;
    float numericalValue_ = 1.0f;
    int charactersAmount_ = 1;
    bool isNumerical_ = false;
    bool needToUpdateVisuals_ = true;
};

}  // namespace Virelo
