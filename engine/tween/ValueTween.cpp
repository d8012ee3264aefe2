#include "engine/tween/ValueTween.h"

#include <cassert>

namespace engine {

// Value tweens read the start value like any other tween, but ease towards OutQuad by default: a gentle
// deceleration is what most UI and gameplay motion wants when nobody asks for anything else.
template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T end, float duration)
    : Tween(duration, Ease::OutQuad), getter_(std::move(getter)), setter_(std::move(setter)), endInput_(end) {
    assert(getter_ && setter_);
}

template <class T>
void ValueTween<T>::setFrom(const TweenValue& value) {
    const T* from = std::get_if<T>(&value);
    assert(from && "start value of the wrong type for this tween");
    if (!from) return;
    from_ = *from;
    hasFrom_ = true;
    if (ownerAlive()) setter_(from_);
}

template <class T>
void ValueTween<T>::captureStart() {
    start_ = hasFrom_ ? from_ : getter_();
    end_ = isRelative() ? start_ + endInput_ : endInput_;
}

template <class T>
void ValueTween<T>::applyEased(float eased, int increments) {
    setter_(start_ + (end_ - start_) * (static_cast<float>(increments) + eased));
}

template class ValueTween<float>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;

}  // namespace engine
