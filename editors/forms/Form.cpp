/*
 * Keeps control values in maps by id, so a form can run without a window. Saving an id that was
 * never set yields an empty or zero value.
 */
#include "editors/forms/Form.h"

void CValueExchange::Text(int id, std::string& value) {
    if (saving_)
        value = texts_[id];
    else
        texts_[id] = value;
}

void CValueExchange::Check(int id, int& value) {
    if (saving_)
        value = ints_[id];
    else
        ints_[id] = value;
}

void CValueExchange::Radio(int firstId, int& index) {
    // Shares the integer map with check boxes.
    Check(firstId, index);
}

void CValueExchange::List(int id, CComboList& list) {
    if (saving_)
        list.SetCurSel(lists_[id].GetCurSel());
    else
        lists_[id] = list;
}
