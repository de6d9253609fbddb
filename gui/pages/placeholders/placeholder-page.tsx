// A page whose own work comes later: a page frame with its title, so its route works.

import { useParams } from "react-router";
import { PageFrame } from "../../core/ui";

export function placeholderPage(displayName: string, eyebrow: string, title: string) {
  function Placeholder() {
    const { roleCode } = useParams();
    return (
      <PageFrame eyebrow={eyebrow} title={title} subtitle={roleCode}>
        <p className="text-sm text-muted-foreground">This page is on its way.</p>
      </PageFrame>
    );
  }
  Placeholder.displayName = displayName;
  return Placeholder;
}
