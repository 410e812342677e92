#pragma once

namespace ember {

class Customer;

/// The speech bubble over a seated customer's head: the time left and the dishes ordered.
void AddOrderBubble(Customer& customer);

}  // namespace ember
