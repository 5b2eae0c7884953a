#pragma once
namespace kt {
class Element;
}

// A viewer's Game screen: the host's game as it is sent, read-only, with
// HOST AWAY over it when the host falls silent. Its TableViewerLink holds the link.
void BuildTableViewScreen(kt::Element* root);
