// A service's brand icon, or the plug for a service without one.

import { Plug } from "lucide-react";
import { SERVICE_ICONS } from "../../../../core/tables/service-icons";
import { mergeClassNames } from "../../../../core/ui";

export function ServiceIconFor({ name, className }: { name: string; className?: string }) {
  const Icon = Object.hasOwn(SERVICE_ICONS, name) ? SERVICE_ICONS[name] : Plug;
  return <Icon aria-hidden="true" className={mergeClassNames("h-4 w-4 shrink-0", className)} />;
}
