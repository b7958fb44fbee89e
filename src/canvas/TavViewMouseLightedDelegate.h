#pragma once

class TavViewMouseLighted;

// Told when the pointer enters or leaves a TavViewMouseLighted. Non-owning.
class TavViewMouseLightedDelegate
{
public:
    virtual ~TavViewMouseLightedDelegate() = default;

    virtual void tavViewMouseLightedDelegateMouseEntered(TavViewMouseLighted *view) = 0;
    virtual void tavViewMouseLightedDelegateMouseExited(TavViewMouseLighted *view) = 0;
};
