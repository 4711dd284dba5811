/*
 * Hands out floating numbers and takes them back. ActiveDamage takes an idle number or makes one,
 * moves it to the active list and sets it up; the number calls NonactiveDamage when its rise ends,
 * which puts it at the back of the idle list and switches it off.
 */
#include "run/DamageRoot.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "run/DamageObj.h"

#include <algorithm>

void DamageRoot::Awake() {
    order = kFirstOrder;
    activeObjs.clear();
    nonactiveObjs.clear();
    engine::Templates& templates = engine::Application::Current()->templates();
    // The registry is shared through the application and may already hold the template from an
    // earlier DamageRoot.
    if (!templates.Contains(DamageObj::kTemplate)) templates.Register(DamageObj::kTemplate, DamageObj::CreateTemplate);
}

void DamageRoot::ActiveDamage(engine::Vector3 position, const std::string& text, int damageType) {
    DamageObj* number = nullptr;
    if (nonactiveObjs.empty()) {
        engine::GameObject* made = engine::Application::Current()->templates().Instantiate(DamageObj::kTemplate, gameObject());
        if (made == nullptr) return;  // the registry has reported it
        made->transform().SetPosition(position);
        made->transform().SetLocalScale(engine::Vector3::One());
        number = made->GetComponent<DamageObj>();
        if (number == nullptr) number = made->AddComponent<DamageObj>();
        made->SetActive(true);
        // Needed once per number: it gives the way back to this pool, which a reused number still
        // has.
        number->Init(this);
        activeObjs.push_back(number);
    } else {
        // Taken from the front while returns go to the back, which gives the oldest-first order.
        number = nonactiveObjs.front();
        nonactiveObjs.erase(nonactiveObjs.begin());
        number->transform().SetPosition(position);
        number->gameObject()->SetActive(true);
        activeObjs.push_back(number);
    }
    number->SetTweenPosition(position);
    number->SetText(text);
    // Must come before ActiveText, which picks size, outline and decoration by the critical flag
    // set here.
    number->SetColor(damageType);
    number->SetOrder(order);
    number->ActiveText();
    // Orders go up in twos and wrap: 398 is followed by 400, and 400 by 300, as 402 would pass the
    // limit.
    order = order + 2 > kLastOrder ? kFirstOrder : order + 2;
}

void DamageRoot::NonactiveDamage(DamageObj* number) {
    if (number == nullptr) return;
    // A number lies on one list at most, once: one shown goes straight to the idle list, and only
    // one that is not shown is looked for there.
    if (const auto shown = std::find(activeObjs.begin(), activeObjs.end(), number); shown != activeObjs.end()) {
        activeObjs.erase(shown);
        nonactiveObjs.push_back(number);
    } else if (std::find(nonactiveObjs.begin(), nonactiveObjs.end(), number) == nonactiveObjs.end()) {
        nonactiveObjs.push_back(number);
    }
    number->gameObject()->SetActive(false);
}
