/*
 * Defines the customer kinds and the settings record that goes with each. The kind selects how a
 * customer opens its orders, and the routines then read their timings and amounts from the same
 * record. Fields a kind does not use simply keep their zero defaults.
 */
#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <cstdint>
#include <string>

/// The customer kinds.
enum class CustomerType : std::int32_t {
    NORMAL = 0,
    FRESHFOODONLY = 1,
    LOYAL = 2,
    ORDERFORGETTING = 3,
    FOODIE = 4,
    INDECISIVE = 5,
    SPECIAL = 6,
    VIP = 7,
    TIPIGNORANT = 8,
    FUNCUSTOMER = 9,
    // Not the same kind as PICKY_CUSTOMER: only this one gets the order switch, while 12 opens as
    // a plain customer.
    PICKYCUSTOMER = 10,
    YETTICUSTOMER = 11,
    PICKY_CUSTOMER = 12,
    ANY = 13,
};
ENUM_NAMES(CustomerType, NORMAL, FRESHFOODONLY, LOYAL, ORDERFORGETTING, FOODIE, INDECISIVE, SPECIAL, VIP, TIPIGNORANT,
           FUNCUSTOMER, PICKYCUSTOMER, YETTICUSTOMER, PICKY_CUSTOMER, ANY)

/// The settings of one customer kind; lists of them are matched by `customerTypeName`.
struct CustomerTypeData {
    CustomerType customerTypeName = CustomerType::NORMAL;
    std::string firstAppearPoint;
    float basePatience = 0;
    float rateOfPatienceDecay = 0;
    float patienceRegainVal = 0;
    List<std::string> customerComments;
    float happyThreshold = 0;
    float grumpyThreshold = 0;
    float angryThreshold = 0;
    float happyTipMul = 0;
    float grumpyTipMul = 0;
    float angryTipMul = 0;
    float orderDelay = 0;
    float timeBetweenEachOrder = 0;
    // In seconds: 5, 2, 3 and 4 show all orders for 5, hide them for 2, then alternate 3 showing
    // one with 4 hidden.
    float initialShowDuration = 0;
    float initialHideDuration = 0;
    float revealDuration = 0;
    float hideDuration = 0;
    bool randomShow = false;
    float restoreValue = 0;
    float waitDuration = 0;
    float mutatorValue = 0;
    float timeOfOrderSwitch = 0;

    // A new field has to be named here as well as declared.
    RECORD(CustomerTypeData, customerTypeName, firstAppearPoint, basePatience, rateOfPatienceDecay, patienceRegainVal,
           customerComments, happyThreshold, grumpyThreshold, angryThreshold, happyTipMul, grumpyTipMul, angryTipMul,
           orderDelay, timeBetweenEachOrder, initialShowDuration, initialHideDuration, revealDuration, hideDuration,
           randomShow, restoreValue, waitDuration, mutatorValue, timeOfOrderSwitch)
};
