// The observation categories with their colours, in their fixed order.

import { mergeClassNames } from "../ui";
import { CATEGORY_LEGEND, type CategoryColors } from "./display";

export function CategoryLegend({ colors }: { colors: CategoryColors }) {
  return (
    <ul className="flex flex-wrap gap-x-3 gap-y-1" aria-label="Observation types">
      {CATEGORY_LEGEND.map(({ category, label }) => (
        <li key={category} className={mergeClassNames("flex items-center gap-1 text-[10px]", colors[category])}>
          <span className="h-1.5 w-1.5 rounded-full bg-current" aria-hidden="true" />
          <span>{label}</span>
        </li>
      ))}
    </ul>
  );
}
